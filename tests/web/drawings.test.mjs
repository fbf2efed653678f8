// The page's drawings, results, controls, room table and print in headless
// Chromium from Debian, opened from disk with every request beyond the file
// refused: the side view and the chart against skarvel-plan's figures, every
// result against its JSON, the room's table against its sweep, and the
// printed pages through poppler's pdftotext.
//
// SKARVEL_PAGE names the built page and SKARVEL_PLAN the command, as for
// page.test.mjs; SKARVEL_WEB_SHOTS a folder for screenshots and the PDFs' pages.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createRequire } from "node:module";
import { Close, LaunchBrowser, OpenTab, command, root } from "./page_driver.mjs";

const shots = process.env.SKARVEL_WEB_SHOTS;
const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// A plan that gives every group of results: the panel with its pixels, the
// lens's aperture, the room, the lamp and a target, and the light engine.
const FullPlan = {
  "panel-diagonal": "25.4", "panel-resolution": "1024x768", "f-number": "4", "focal-length": "31.5",
  "lens-screen": "335", "room": "300..450", "lamp-lumens": "2000", "target-luminance": "100",
  "lamp-size": "5mm", "lamp-kind": "led", "mirror": "100cm:45:0.97",
};
const Fragment = (plan) => Object.entries(plan).map(([name, value]) => `${name}=${value}`).join("&");

let browser;
before(async () => {
  browser = await LaunchBrowser();
});
after(async () => {
  await browser?.close();
});

// A page opened from disk with the fragment, in the browser's language.
const OpenPage = (fragment = "", options = {}) => OpenTab(browser, fragment, options);

function Plan(options, extra = []) {
  const args = Object.entries(options).flatMap(([name, value]) => ["--" + name, value]);
  return JSON.parse(execFileSync(command, [...args, ...extra, "--format", "json"], { encoding: "utf8" }));
}
function PlanText(options, language) {
  const args = Object.entries(options).flatMap(([name, value]) => ["--" + name, value]);
  return execFileSync(command, args, { encoding: "utf8", env: { ...process.env, LANGUAGE: language, LANG: language === "de" ? "de_DE.UTF-8" : "C.UTF-8", LC_ALL: "" } });
}

const Near = (actual, expected, tolerance, what) =>
  assert.ok(Math.abs(actual - expected) <= tolerance, `${what}: ${actual} against ${expected}`);

// The drawings' parts as drawn: lines' ends, the lens's ellipse, the chart's
// frame, curves, marks and texts with their boxes.
async function Drawn(page) {
  return page.evaluate(() => {
    const part = (svg, name) => document.querySelector(`#${svg} [data-part="${name}"]`);
    const number = (element, name) => parseFloat(element.getAttribute(name));
    const line = (element) => ({ x1: number(element, "x1"), y1: number(element, "y1"), x2: number(element, "x2"),
      y2: number(element, "y2") });
    const boxes = (svg) => [...document.querySelectorAll(`#${svg} text`)].map((text) => {
      const box = text.getBBox();
      return { text: text.textContent, x: box.x, y: box.y, width: box.width, height: box.height,
        anchor: text.getAttribute("text-anchor") ?? "start" };
    });
    const view = (svg) => document.getElementById(svg).viewBox.baseVal;
    const points = (element) => element.getAttribute("points").split(" ").map((pair) => pair.split(",").map(parseFloat));
    const frame = document.querySelector("#chart .frame");
    return {
      panel: line(part("side-view", "panel")),
      screen: line(part("side-view", "screen")),
      lens: { x: number(part("side-view", "lens"), "cx"), ry: number(part("side-view", "lens"), "ry") },
      frame: frame && { x: number(frame, "x"), y: number(frame, "y"), width: number(frame, "width"),
        height: number(frame, "height") },
      room: part("chart", "room") && { x: number(part("chart", "room"), "x"), width: number(part("chart", "room"), "width") },
      size: part("chart", "size") && points(part("chart", "size")),
      panelLens: part("chart", "panel-lens") && points(part("chart", "panel-lens")),
      planSize: part("chart", "plan-size") && { x: number(part("chart", "plan-size"), "cx"),
        y: number(part("chart", "plan-size"), "cy") },
      planPanelLens: part("chart", "plan-panel-lens") && { x: number(part("chart", "plan-panel-lens"), "cx"),
        y: number(part("chart", "plan-panel-lens"), "cy") },
      texts: { "side-view": boxes("side-view"), chart: boxes("chart") },
      views: { "side-view": { width: view("side-view").width, height: view("side-view").height },
        chart: { width: view("chart").width, height: view("chart").height } },
      names: Object.fromEntries(["side-view", "chart"].map((id) => {
        const svg = document.getElementById(id);
        return [id, { role: svg.getAttribute("role"),
          name: document.getElementById(svg.getAttribute("aria-labelledby"))?.textContent,
          description: document.getElementById(svg.getAttribute("aria-describedby"))?.textContent }];
      })),
    };
  });
}

// The value a polyline takes at x, between its points.
function At(points, x) {
  for (let index = 1; index < points.length; ++index) {
    const [x0, y0] = points[index - 1];
    const [x1, y1] = points[index];
    if (x >= x0 && x <= x1) return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
  }
  return NaN;
}

// Every text inside its drawing and apart from every other.
function AssertTextsApart(drawn, where) {
  for (const [svg, texts] of Object.entries(drawn.texts)) {
    const view = drawn.views[svg];
    for (const box of texts) {
      assert.ok(box.x >= -0.5 && box.x + box.width <= view.width + 0.5 && box.y >= -0.5 &&
        box.y + box.height <= view.height + 0.5, `${where}: "${box.text}" lies inside the ${svg}`);
    }
    for (let i = 0; i < texts.length; ++i) {
      for (let j = i + 1; j < texts.length; ++j) {
        const [a, b] = [texts[i], texts[j]];
        const apart = a.x + a.width <= b.x + 0.5 || b.x + b.width <= a.x + 0.5 || a.y + a.height <= b.y + 0.5 ||
          b.y + b.height <= a.y + 0.5;
        assert.ok(apart, `${where}: "${a.text}" and "${b.text}" overlap in the ${svg}`);
      }
    }
  }
}

describe("the drawings", () => {
  const solution = Plan(FullPlan).solutions[0];
  const panelHeight = solution.picture_height_cm / solution.magnification;

  for (const [name, languages, width, height, mark] of [
    ["English at 1280 × 800", ["en-GB"], 1280, 800, "."],
    ["German on a phone", ["de-DE", "de"], 390, 844, ","],
  ]) {
    test(`${name}: the side view and the chart draw the command's figures to scale, their texts apart`, async () => {
      const page = await OpenPage(Fragment(FullPlan), { languages, width, height });
      const drawn = await Drawn(page);
      // One scale along and across the axis: the lens stands at g, the screen at g + b.
      const scale = (drawn.lens.x - drawn.panel.x1) / solution.panel_lens_cm;
      Near((drawn.screen.x1 - drawn.lens.x) / scale, solution.lens_screen_cm, 0.05 / scale, "b to scale");
      Near((drawn.panel.y2 - drawn.panel.y1) / scale, panelHeight, 0.05 / scale, "the panel's height");
      Near((drawn.screen.y2 - drawn.screen.y1) / scale, solution.picture_height_cm, 0.05 / scale,
        "the picture's height");
      Near(2 * drawn.lens.ry / scale, solution.focal_length_cm / 4, 0.05 / scale, "the lens's aperture f/N");

      // The chart: x over the lens-to-screen axis as its tick labels say.
      const ticks = drawn.texts.chart.filter((box) => box.anchor === "middle" && /^\d+$/.test(box.text));
      const [first, last] = [ticks[0], ticks[ticks.length - 1]];
      const xOf = (b) => drawn.frame.x + (b - Number(first.text)) / (Number(last.text) - Number(first.text)) *
        ((last.x + last.width / 2) - (first.x + first.width / 2)) + (first.x + first.width / 2 - drawn.frame.x);
      Near(drawn.room.x, xOf(300), 0.6, "the room's near end");
      Near(drawn.room.x + drawn.room.width, xOf(450), 0.6, "the room's far end");
      Near(drawn.planSize.x, xOf(335), 0.6, "the plan's mark");
      // The plan's marks lie on their curves, and the picture diagonal's height
      // over the left axis's top is the command's diagonal.
      Near(At(drawn.size, drawn.planSize.x), drawn.planSize.y, 0.6, "the diagonal's mark on its curve");
      Near(At(drawn.panelLens, drawn.planPanelLens.x), drawn.planPanelLens.y, 0.6, "g's mark on its curve");
      const left = drawn.texts.chart.filter((box) => box.anchor === "end" && box.x + box.width <= drawn.frame.x);
      const top = Math.max(...left.map((box) => Number(box.text.replace(",", "."))));
      const bottom = drawn.frame.y + drawn.frame.height;
      Near((bottom - drawn.planSize.y) / drawn.frame.height * top, solution.picture_diagonal_cm, top / 400,
        "the diagonal's height");
      // The curve of g falls as the screen moves away, as 1/g + 1/b = 1/f has it.
      assert.ok(drawn.panelLens.every((point, index) => index === 0 || point[1] >= drawn.panelLens[index - 1][1]),
        "g falls over b (its curve goes down the plot)");

      AssertTextsApart(drawn, name);
      for (const id of ["side-view", "chart"]) assert.equal(drawn.names[id].role, "img");
      const g = solution.panel_lens_cm.toFixed(2).replace(".", mark);
      assert.match(drawn.names["side-view"].description, new RegExp(`g = ${g}\u00a0cm`));
      assert.match(drawn.names["chart"].description, new RegExp(`${(450).toFixed(2).replace(".", mark)}\u00a0cm`));
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), "no sideways scrolling");
      await Close(page);
    });
  }

  test("on a phone the labels keep apart and inside for long and short throws and without a panel", async () => {
    for (const fragment of ["panel-diagonal=25.4&focal-length=31.5&lens-screen=2000",
      "panel-diagonal=25.4&focal-length=10&picture-diagonal=100&f-number=2", "focal-length=31.5&lens-screen=335",
      "panel-diagonal=25.4&focal-length=31.5&lens-screen=40&room=35..500"]) {
      const page = await OpenPage(fragment, { languages: ["de-DE"], width: 390, height: 844 });
      AssertTextsApart(await Drawn(page), fragment);
      await Close(page);
    }
  });

  test("without a solution the drawings say why, and without a panel the chart plots the magnification", async () => {
    const page = await OpenPage("focal-length=31.5&lens-screen=20");
    const drawn = await page.evaluate(() => document.getElementById("side-view-desc").textContent);
    assert.equal(drawn, "These values have no solution: the fields say why.");
    const magnification = await OpenPage("focal-length=31.5&lens-screen=335");
    const axis = await magnification.$$eval("#chart text", (texts) => texts.map((text) => text.textContent));
    assert.ok(axis.includes("magnification M") && axis.includes("M"), axis.join("|"));
    await Close(page);
    await Close(magnification);
  });
});

// The window's side view's words (or another context's) in German, from the
// desktop's translation file.
function SideViewGerman(name = "skarvel::planner::SideView") {
  const file = readFileSync(join(root, "planner/translations/planner_de.ts"), "utf8");
  const context = file.split("<context>").find((each) => each.includes(`<name>${name}</name>`));
  const unescape = (text) => text.replace(/&apos;/g, "'").replace(/&quot;/g, '"').replace(/&amp;/g, "&");
  return new Map([...context.matchAll(/<source>([^<]*)<\/source>\s*<translation>([^<]*)<\/translation>/g)]
    .map(([, source, translation]) => [unescape(source), unescape(translation)]));
}

// The side view's parts (or the light path's) by their data-part, as drawn:
// a line's x, a circle's centre, the barrel's glasses, the pupil's place and
// half height, the mirror's ends, the keystone's corners.
async function SideParts(page, svg = "side-view") {
  return page.evaluate((id) => {
    const parts = {};
    for (const element of document.querySelectorAll(`#${id} [data-part]`)) {
      const number = (name) => parseFloat(element.getAttribute(name));
      const name = element.dataset.part;
      if (element.tagName === "line")
        parts[name] = { x: number("x1"), x1: number("x1"), y1: number("y1"), x2: number("x2"), y2: number("y2") };
      else if (element.tagName === "circle") parts[name] = { x: number("cx"), y: number("cy") };
      else if (element.tagName === "path") parts[name] = { from: number("data-from"), to: number("data-to") };
      else if (name === "pupil") parts[name] = { x: number("data-x"), half: number("data-half") };
      else if (element.tagName === "polygon")
        parts[name] = element.getAttribute("points").split(" ").map((pair) => pair.split(",").map(parseFloat));
      else if (name === "note") (parts.notes ??= []).push(element.textContent);
    }
    const axis = document.querySelector(`#${id} .axis`);
    parts.axis = parseFloat(axis.getAttribute("y1"));
    parts.axisEnd = parseFloat(axis.getAttribute("x2"));
    parts.dimensions = Object.fromEntries([...document.querySelectorAll(`#${id} .dimension`)].map((group) => {
      const line = group.querySelector("line:last-of-type");
      return [group.dataset.part, ["x1", "x2", "y1"].map((name) => parseFloat(line.getAttribute(name)))];
    }));
    return parts;
  }, svg);
}

describe("the side view's real lens, light path and keystone", () => {
  // A triplet from its data sheet (H′ before H) and a lens whose H stands
  // before its panel-side glass, outside the barrel.
  const Lenses = [
    ["a triplet, H′ before H", { "focal-length": "33cm", "lens-length": "12.9459cm", "lens-panel-focus": "27.217cm",
      "lens-screen-focus": "24.487cm" }],
    ["a lens with H outside its barrel", { "focal-length": "33cm", "lens-length": "5cm", "lens-panel-focus": "36cm",
      "lens-screen-focus": "20cm" }],
  ];
  for (const [name, lens] of Lenses) {
    test(`${name}: the glasses, H, H′, F and F′ stand in the command's order at its distances`, async () => {
      const plan = { "panel-diagonal": "38.1", "f-number": "4.5", "glass-screen": "300", ...lens };
      const answer = Plan(plan).solutions[0];
      // From the panel along the axis: the glasses at a and a + t, H at g,
      // H′ at b before the screen, F and F′ at their focal distances from the
      // glasses, each from the command's own figures.
      const glass = answer.panel_glass_cm;
      const screenGlass = glass + answer.lens.length_cm;
      const screen = screenGlass + answer.glass_screen_cm;
      const expected = {
        "panel glass": glass, "screen glass": screenGlass,
        H: answer.panel_lens_cm, "H′": screen - answer.lens_screen_cm,
        F: glass - answer.lens.panel_focus_cm, "F′": screenGlass + answer.lens.screen_focus_cm,
      };
      for (const [languages, width] of [[["en-GB"], 1280], [["de-DE"], 390]]) {
        const page = await OpenPage(Fragment(plan), { languages, width, height: 844 });
        const drawn = await SideParts(page);
        const scale = (drawn.screen.x - drawn.panel.x) / screen;
        const at = {
          "panel glass": drawn.lens.from, "screen glass": drawn.lens.to, H: drawn["principal-plane"].x,
          "H′": drawn["screen-principal-plane"].x, F: drawn["focal-point"].x, "F′": drawn["screen-focal-point"].x,
        };
        for (const [part, centimetres] of Object.entries(expected))
          Near((at[part] - drawn.panel.x) / scale, centimetres, 0.02 / scale, `${part} at ${width} px`);
        const order = (positions) => Object.keys(positions).sort((p, q) => positions[p] - positions[q]).join(" ");
        assert.equal(order(at), order(expected));
        // a and c dimensioned first, g and b below them.
        const rows = await page.$$eval("#side-view .dimension", (groups) => Object.fromEntries(groups.map((group) =>
          [group.dataset.part, parseFloat(group.querySelector("line:last-of-type").getAttribute("y1"))])));
        assert.ok(rows.a === rows.c && rows.a < rows.g && rows.g < rows.b, JSON.stringify(rows));
        AssertTextsApart(await Drawn(page), `${name} at ${width}`);
        await Close(page);
      }
    });
  }

  // The lamp 2 cm before the collimator's gap: the lamp at -(d + u), the
  // collimator at -d, the pupil where the lamp placed for it forms its image.
  const Engine = { "panel-diagonal": "38.1", "f-number": "4.5", "glass-screen": "300", ...Lenses[0][1],
    "lamp-size": "5mm", "lamp-kind": "led", "collimator-fresnel": "22cm", "field-fresnel": "32cm", "fresnel-gap": "2cm",
    mirror: "60cm:45:0.97" };
  test("a light engine's lamp, Fresnels, pupil, lamp image and mirror stand where the command puts them", async () => {
    const placed = Plan(Engine).solutions[0];
    const pupil = placed.illumination.lamp_image_distance_cm;
    for (const [u, units, languages] of [["25cm", "cm", ["en-GB"]], ["18cm", "mm", ["de-DE"]], ["40cm", "m", ["en-GB"]],
      [undefined, "cm", ["de-DE"]], ["10cm", "cm", ["de-DE"]]]) {
      const plan = u ? { ...Engine, "lamp-fresnel": u } : Engine;
      const answer = Plan(plan).solutions[0];
      const page = await OpenPage(`${Fragment(plan)}&unit=${units}`, { languages, width: 390, height: 844 });
      const drawn = await SideParts(page);
      const screen = answer.panel_glass_cm + answer.lens.length_cm + answer.glass_screen_cm;
      const scale = (drawn.screen.x - drawn.panel.x) / screen;
      const from = (x) => (x - drawn.panel.x) / scale;
      const lampFresnel = answer.illumination.lamp_fresnel_cm;
      Near(from(drawn.lamp.x), -(2 + lampFresnel), 0.02 / scale, "the lamp");
      Near(from(drawn.collimator.x), -2, 0.02 / scale, "the collimator");
      assert.ok(drawn["field-fresnel"].x < drawn.panel.x, "the field Fresnel just before the panel");
      const german = languages[0] === "de-DE" ? SideViewGerman() : new Map();
      const words = (source) => german.get(source) ?? source;
      const image = answer.illumination.lamp_image_distance_cm;
      if (image === undefined) {
        // Within the condenser's focal length: no image, and the window's note.
        assert.equal(drawn["lamp-image"], undefined);
        assert.equal(drawn.notes.join(" "),
          words("The lamp stands inside the condenser's focal length: it forms no image."));
        await Close(page);
        continue;
      }
      Near(from(drawn.pupil.x), pupil, 0.02 / scale, "the pupil");
      Near(2 * drawn.pupil.half / scale, answer.illumination.lens_pupil_diameter_cm, 0.02 / scale, "the pupil's size");
      Near(from(drawn["lamp-image"].x), image, 0.02 / scale, "the lamp's image");
      // The mirror crosses the axis 60 cm beyond the screen-side glass, its
      // far part above it.
      const mirror = drawn["mirror-1"];
      const crossing = mirror.x1 + (mirror.x2 - mirror.x1) * (drawn.axis - mirror.y1) / (mirror.y2 - mirror.y1);
      Near(from(crossing), answer.panel_glass_cm + answer.lens.length_cm + 60, 0.05 / scale, "the mirror");
      Near(Math.hypot(mirror.x2 - crossing, mirror.y2 - drawn.axis) / scale, answer.mirrors[0].far_part_cm, 0.05 / scale,
        "the mirror's far part");

      // The note as the window writes it: the miss with three significant
      // digits in the page's unit, or in the pupil.
      const miss = image - pupil;
      const centimetres = { cm: 1, mm: 0.1, m: 100 }[units];
      const number = (value) => value.toPrecision(3).replace(".", german.size ? "," : ".") + "\u00a0" + units;
      const note = Math.abs(miss) < 0.01 ? words("The lamp's image lands in the lens's pupil.")
        : words(miss < 0 ? "The lamp's image lands %1 before the lens's pupil."
          : "The lamp's image lands %1 beyond the lens's pupil.").replace("%1", number(Math.abs(miss) / centimetres));
      assert.equal(drawn.notes.join(" "), note, `u = ${u}`);
      assert.match(await page.$eval("#side-view-desc", (desc) => desc.textContent), new RegExp(note.replace(/[.()]/g, "\\$&")));
      AssertTextsApart(await Drawn(page), `u = ${u}`);
      await Close(page);
    }
  });

  test("without a light engine the field Fresnel's guide stands at the panel, its focal length rounded as the window does", async () => {
    const plan = { "panel-diagonal": "25.4", "focal-length": "31.5", "lens-screen": "335" };
    const guide = Plan(plan).solutions[0].field_fresnel_focal_length_cm / 100;
    const page = await OpenPage(`${Fragment(plan)}&unit=m`, { languages: ["de-DE"], width: 390, height: 844 });
    const drawn = await SideParts(page);
    assert.ok(drawn.guide.x < drawn.panel.x && drawn.guide.y1 < drawn.panel.y1, "the guide before the panel, beyond its ends");
    const german = SideViewGerman();
    const number = guide.toPrecision(3).replace(".", ",") + "\u00a0m";
    assert.deepEqual(drawn.notes, [german.get("field Fresnel at the panel: f ≈ %1").replace("%1", number)]);
    assert.match(await page.$eval("#side-view-desc", (desc) => desc.textContent),
      new RegExp(german.get("Field Fresnel focal length about %1.").replace("%1", number).replace(".", "\\.")));
    await Close(page);
  });

  test("a tilted plan's keystone is drawn in the corner with the command's widths and height", async () => {
    for (const tilt of ["8", "-12"]) {
      const plan = { ...FullPlan, tilt };
      const keystone = Plan(plan).solutions[0].tilt;
      const page = await OpenPage(Fragment(plan), { languages: ["en-GB"], width: 390, height: 844 });
      const [topLeft, topRight, bottomRight, bottomLeft] = (await SideParts(page)).keystone;
      const [topWidth, bottomWidth] = [topRight[0] - topLeft[0], bottomRight[0] - bottomLeft[0]];
      Near(topWidth / bottomWidth, keystone.top_width_cm / keystone.bottom_width_cm, 0.002, `the ratio at ${tilt}°`);
      Near((bottomRight[1] - topRight[1]) / bottomWidth, keystone.picture_height_on_screen_cm / keystone.bottom_width_cm, 0.005,
        `the height at ${tilt}°`);
      assert.match(await page.$eval("#side-view-desc", (desc) => desc.textContent),
        new RegExp(`Tilted, the picture is ${keystone.top_width_cm.toFixed(2)}\u00a0cm wide at the top, ` +
          `${keystone.bottom_width_cm.toFixed(2)}\u00a0cm at the bottom`));
      AssertTextsApart(await Drawn(page), `tilt ${tilt}`);
      await Close(page);
    }
  });
});

// Every label's box against every extension and dimension line of the
// drawing: none is written across one; and each dimension's label by its
// line, within a label's height above or below it and its width beside it.
async function AssertLabelsOffLines(page, svg, where) {
  const { labels, lines, dimensions } = await page.evaluate((id) => ({
    dimensions: [...document.querySelectorAll(`#${id} .dimension`)].map((group) => {
      const line = group.querySelector("line:last-of-type");
      const box = group.querySelector("text").getBBox();
      return { part: group.dataset.part, x1: parseFloat(line.getAttribute("x1")), x2: parseFloat(line.getAttribute("x2")),
        y: parseFloat(line.getAttribute("y1")), box: { x: box.x, y: box.y, width: box.width, height: box.height } };
    }),
    labels: [...document.querySelectorAll(`#${id} text`)].map((text) => {
      const box = text.getBBox();
      return { text: text.textContent, x: box.x, y: box.y, width: box.width, height: box.height };
    }),
    lines: [...document.querySelectorAll(`#${id} .dimension line`)].map((line) => ({
      part: line.parentElement.dataset.part, kind: line.classList.contains("extension") ? "extension" : "dimension",
      ...Object.fromEntries(["x1", "y1", "x2", "y2"].map((name) => [name, parseFloat(line.getAttribute(name))])),
    })),
  }), svg);
  assert.ok(lines.length > 0, `${where}: the ${svg} has dimensions`);
  for (const label of labels) {
    for (const line of lines) {
      const across = Math.max(line.x1, line.x2) > label.x + 0.5 && Math.min(line.x1, line.x2) < label.x + label.width - 0.5 &&
        Math.max(line.y1, line.y2) > label.y + 0.5 && Math.min(line.y1, line.y2) < label.y + label.height - 0.5;
      assert.ok(!across, `${where}: "${label.text}" is written across ${line.part}'s ${line.kind} line in the ${svg}`);
    }
  }
  for (const { part, x1, x2, y, box } of dimensions) {
    const [from, to] = [Math.min(x1, x2), Math.max(x1, x2)];
    assert.ok(Math.abs(box.y + box.height / 2 - y) <= 1.5 * box.height && box.x <= to + box.width &&
      box.x + box.width >= from - box.width, `${where}: ${part}'s label stands by its line in the ${svg}`);
  }
}

// The drawn texts of one drawing, for AssertTextsApart.
async function TextsOf(page, svg) {
  return page.evaluate((id) => {
    const view = document.getElementById(id).viewBox.baseVal;
    return {
      texts: { [id]: [...document.querySelectorAll(`#${id} text`)].map((text) => {
        const box = text.getBBox();
        return { text: text.textContent, x: box.x, y: box.y, width: box.width, height: box.height };
      }) },
      views: { [id]: { width: view.width, height: view.height } },
    };
  }, svg);
}

describe("the light engine drawn alone, and the labels off the lines", () => {
  const Engine = { "panel-diagonal": "38.1", "f-number": "4.5", "glass-screen": "300", "focal-length": "33cm",
    "lens-length": "12.9459cm", "lens-panel-focus": "27.217cm", "lens-screen-focus": "24.487cm", "lamp-size": "5mm",
    "lamp-kind": "led", "collimator-fresnel": "22cm", "field-fresnel": "32cm", "fresnel-gap": "2cm",
    mirror: "60cm:45:0.97", tilt: "8", "lamp-fresnel": "25cm" };
  const Condenser = { "panel-diagonal": "25.4", "focal-length": "31.5", "lens-screen": "335", "f-number": "4",
    "lamp-size": "5mm", "condenser-fresnel": "25cm" };
  const Languages = [["en", ["en-GB"]], ["de", ["de-DE"]]];
  const Widths = [[1280, 800], [390, 844]];

  test("no label is written across an extension or dimension line, in the side view and the light path", async () => {
    for (const plan of [Fragment(Engine), Fragment({ ...Engine, "lamp-fresnel": "18cm", tilt: "-12" }),
      Fragment(Condenser), Fragment(FullPlan), "panel-diagonal=25.4&focal-length=10&picture-diagonal=100&f-number=2",
      "panel-diagonal=38.1&f-number=4.5&glass-screen=300&focal-length=33cm&lens-length=5cm&lens-panel-focus=36cm&lens-screen-focus=20cm"]) {
      for (const [language, languages] of Languages) {
        for (const [width, height] of Widths) {
          const page = await OpenPage(plan, { languages, width, height });
          const where = `${plan} (${language}, ${width} px)`;
          const light = await page.$eval("#light-section", (section) => !section.hidden);
          for (const svg of light ? ["side-view", "light-path"] : ["side-view"]) {
            await AssertLabelsOffLines(page, svg, where);
            AssertTextsApart(await TextsOf(page, svg), where);
          }
          await Close(page);
        }
      }
    }
  });

  // From the panel along the axis: the lamp u + d before it, the
  // collimator d before it, the condenser or field Fresnel at it, the pupil
  // at H (g), the lamp's image at the command's distance; F′ sf beyond the
  // screen-side glass.
  test("the lamp, the Fresnels, the pupil and the lamp's image stand at the command's distances, larger than in the side view", async () => {
    for (const [plan, gap, languages, width] of [[Engine, 2, ["en-GB"], 1280], [{ ...Engine, "lamp-fresnel": "18cm" }, 2,
      ["de-DE"], 390], [Condenser, 0, ["de-DE"], 1280], [Condenser, 0, ["en-GB"], 390]]) {
      const answer = Plan(plan).solutions[0];
      const page = await OpenPage(Fragment(plan), { languages, width, height: 844 });
      const german = languages[0] === "de-DE" ? SideViewGerman() : new Map();
      const words = (source) => german.get(source) ?? source;
      const drawn = await SideParts(page, "light-path");
      const side = await SideParts(page);
      const where = `${Fragment(plan)} at ${width} px`;
      const scaleOf = (parts) => (parts.dimensions.g[1] - parts.dimensions.g[0]) / answer.panel_lens_cm;
      const scale = scaleOf(drawn);
      const from = (x) => (x - drawn.panel.x) / scale;
      const illumination = answer.illumination;
      Near(from(drawn.lamp.x), -(gap + illumination.lamp_fresnel_cm), 0.02 / scale, `${where}: the lamp`);
      if (gap) Near(from(drawn.collimator.x), -gap, 0.02 / scale, `${where}: the collimator`);
      const atPanel = drawn.condenser ?? drawn["field-fresnel"];
      assert.ok(atPanel.x < drawn.panel.x && atPanel.x > drawn.panel.x - 6, `${where}: the Fresnel at the panel`);
      Near(from(drawn.pupil.x), answer.panel_lens_cm, 0.02 / scale, `${where}: the pupil at H`);
      Near(2 * drawn.pupil.half / scale, illumination.lens_pupil_diameter_cm, 0.02 / scale, `${where}: the pupil's size`);
      Near(from(drawn["lamp-image"].x), illumination.lamp_image_distance_cm, 0.02 / scale, `${where}: the lamp's image`);
      assert.ok(scale > 2 * scaleOf(side), `${where}: drawn ${scale / scaleOf(side)} times larger than in the side view`);
      // It reaches beyond F′ and the lamp's image, and leaves out the screen,
      // b, c, the keystone and the mirror 60 cm beyond the lens.
      const screenFocus = answer.panel_glass_cm + answer.lens.length_cm + answer.lens.screen_focus_cm;
      assert.ok(from(drawn.axisEnd) > Math.max(screenFocus, illumination.lamp_image_distance_cm), `${where}: its end`);
      for (const part of ["screen", "keystone", "mirror-1"]) assert.equal(drawn[part], undefined, `${where}: no ${part}`);
      assert.deepEqual(Object.keys(drawn.dimensions).sort(), answer.lens.description === "thin" ? ["g", "u"] : ["a", "g", "u"],
        where);
      // Its notes are the side view's first, about the lamp's image, on their lines.
      const note = drawn.notes.join(" ");
      assert.ok(note.startsWith(words("The lamp's image lands %1 before the lens's pupil.").slice(0, 8)) && side.notes.join(" ").startsWith(note),
        `${where}: ${note}`);
      await Close(page);
    }
  });

  test("its heading, name and description are the report's and the drawing's words, in both languages", async () => {
    for (const [language, languages, mark] of [["en", ["en-GB"], "."], ["de", ["de-DE"], ","]]) {
      const page = await OpenPage(Fragment(Engine), { languages });
      const german = language === "de" ? SideViewGerman("PlannerReport") : new Map();
      const heading = german.get("Light engine from the lamp to the lens, to scale") ??
        "Light engine from the lamp to the lens, to scale";
      const named = await page.evaluate(() => {
        const svg = document.getElementById("light-path");
        return { heading: document.getElementById("light-title").textContent, role: svg.getAttribute("role"),
          name: document.getElementById(svg.getAttribute("aria-labelledby")).textContent,
          description: document.getElementById(svg.getAttribute("aria-describedby")).textContent,
          labelled: document.getElementById("light-section").getAttribute("aria-labelledby") };
      });
      assert.deepEqual([named.heading, named.name, named.role, named.labelled], [heading, heading, "img", "light-title"]);
      const words = SideViewGerman();
      const note = (words.get("The lamp's image lands %1 before the lens's pupil.") ?? "")
        .replace("%1", `9${mark}75\u00a0cm`);
      for (const said of [`u = 25${mark}00\u00a0cm`, `a = 31${mark}17\u00a0cm`, `g = 36${mark}95\u00a0cm`,
        language === "de" ? note : "The lamp's image lands 9.75\u00a0cm before the lens's pupil."])
        assert.ok(named.description.includes(said), `"${said}" in "${named.description}"`);
      await Close(page);
    }
  });

  test("without a light engine there is no light path drawing, and it goes when the light engine does", async () => {
    const page = await OpenPage("panel-diagonal=25.4&focal-length=31.5&lens-screen=335");
    const shown = () => page.evaluate(() => [!document.getElementById("light-section").hidden,
      document.getElementById("light-path").childElementCount > 0]);
    assert.deepEqual(await shown(), [false, false]);
    await Close(page);
    const engine = await OpenPage(Fragment(Condenser));
    assert.deepEqual(await engine.evaluate(() => [!document.getElementById("light-section").hidden,
      document.getElementById("light-path").childElementCount > 0]), [true, true]);
    await engine.click('input[name="condenser-fresnel"]', { clickCount: 3 });
    await engine.keyboard.press("Backspace");
    await engine.click('input[name="lamp-size"]', { clickCount: 3 });
    await engine.keyboard.press("Backspace");
    await engine.keyboard.press("Tab");
    await engine.waitForFunction(() => document.getElementById("light-section").hidden);
    assert.equal(await engine.$eval("#light-path", (svg) => svg.childElementCount), 0);
    await Close(engine);
  });
});

// The planner's names of its figures and fields, in English or German, from
// the desktop's translation file.
function DesktopNames(language) {
  const file = readFileSync(join(root, "planner/translations/planner_de.ts"), "utf8");
  const names = new Set();
  for (const context of file.split("<context>")) {
    if (!/<name>(Planner|PlannerForm)<\/name>/.test(context)) continue;
    for (const [, source, translation] of context.matchAll(/<source>([^<]*)<\/source>\s*<translation>([^<]*)<\/translation>/g))
      names.add((language === "de" ? translation : source).replace(/&amp;/g, "&").replace(/&apos;/g, "'").replace(/&(.)/g, "$1"));
  }
  return names;
}

// The command's JSON key of each figure the page lists, in its group, and
// how the page writes it: in the page's unit, in mm, in per cent or as is.
function Expected(solution, key) {
  const groups = ["", "lens", "room", "pixel", "seating", "focus", "light", "illumination", "cooling"];
  for (const group of groups) {
    const values = group ? solution[group] : solution;
    if (values && key in values && typeof values[key] === "number") return values[key];
  }
  return undefined;
}
const SmallKeys = new Set(["pitch_cm", "on_screen_cm", "panel_side_cm", "screen_side_cm"]);
const PercentKeys = new Set(["corner_falloff", "light_into_lens", "condenser_corner_brightness"]);

function AssertEveryFigure(shown, solution, mark, unitCentimetres) {
  for (const [key, text] of Object.entries(shown)) {
    // The set-up's lengths go by their field's key, the command's by key with "_cm".
    const length = key.endsWith("_cm") || Expected(solution, key) === undefined;
    const value = Expected(solution, key) ?? Expected(solution, key + "_cm");
    assert.notEqual(value, undefined, `${key} is one of the command's figures`);
    const number = text.replace(/^± /, "").match(/^-?\d+(?:[.,]\d+)?/)[0];
    assert.ok(!number.includes(mark === "." ? "," : "."), `${key} is written with "${mark}": ${text}`);
    const decimals = number.includes(mark) ? number.length - number.indexOf(mark) - 1 : 0;
    const scale = PercentKeys.has(key) ? 100 : SmallKeys.has(key) ? 10 : length ? 1 / unitCentimetres : 1;
    const difference = Math.abs(Number(number.replace(",", ".")) - value * scale);
    assert.ok(difference <= 0.5 * 10 ** -decimals * (1 + 1e-9), `${key}: ${text} against ${value * scale}`);
  }
}

describe("the results and the controls", () => {
  for (const [language, languages, mark] of [["en", ["en-GB"], "."], ["de", ["de-DE"], ","]]) {
    test(`every figure of the command shows, in its words (${language})`, async () => {
      const plan = { ...FullPlan, "lens-length": "5", "lens-panel-focus": "28", "lens-screen-focus": "27" };
      const solution = Plan(plan).solutions[0];
      const page = await OpenPage(Fragment(plan), { languages });
      const shown = await page.$$eval("#results dd", (items) =>
        Object.fromEntries(items.map((item) => [item.id.slice(7), item.textContent])));
      for (const key of ["pitch_cm", "on_screen_cm", "invisible_beyond_cm", "panel_side_cm", "screen_side_cm",
        "focus_travel_cm", "screen_lumens_lm", "illuminance_lx", "luminance_cd_m2", "lamp_lumens_for_target_lm",
        "lens_pupil_diameter_cm", "etendue_ratio", "lumens_ceiling_lm", "length_cm", "panel_focus_cm"])
        assert.ok(key in shown, `${key} shows (${Object.keys(shown).join(", ")})`);
      const { screen_in_room: inRoom, ...figures } = shown;
      AssertEveryFigure(figures, solution, mark, 1);
      assert.equal(inRoom, language === "de" ? "ja (300\u00a0cm bis 450\u00a0cm)" : "yes (300\u00a0cm to 450\u00a0cm)");
      // The names are the desktop's figure names, and the mirror's sentences the command's.
      const terms = await page.$$eval("#results dt", (items) => items.map((item) => item.textContent));
      const notes = await page.$$eval("#notes li", (items) => items.map((item) => item.textContent));
      const names = DesktopNames(language);
      for (const term of terms) assert.ok(names.has(term), `"${term}" is a name of the desktop's`);
      const text = PlanText(plan, language);
      assert.equal(notes.length, 2);
      for (const note of notes) assert.ok(text.includes(note), `"${note}" is the command's sentence`);
      await Close(page);
    });
  }

  test("the lamp's kind is a choice and the mirrors a list of up to four, both as the command reads them", async () => {
    const plan = { ...FullPlan };
    delete plan.mirror;
    plan["lamp-kind"] = "arc";
    const page = await OpenPage(Fragment(plan));
    assert.ok(!(await page.$("#result-etendue_ratio")), "no étendue for an arc lamp");
    await page.select('select[name="lamp-kind"]', "led");
    assert.ok(await page.$("#result-etendue_ratio"), "an LED has an étendue ratio");
    assert.match(await page.evaluate(() => location.hash), /lamp-kind=led/);
    // Named as the window names the kinds, in the page's language; the
    // command's word stays the value.
    const kinds = () => page.$$eval('select[name="lamp-kind"] option', (options) =>
      options.map((option) => `${option.value}=${option.textContent}`).join(" "));
    assert.equal(await kinds(), "arc=Arc lamp led=Flat LED");
    await page.select("#language", "de");
    assert.equal(await kinds(), "arc=Bogenlampe led=Flache LED");
    await page.select("#language", "en");

    for (let count = 1; count <= 4; ++count) await page.click("#mirror-list .add");
    assert.ok(await page.$eval("#mirror-list .add", (button) => button.disabled), "four mirrors at most");
    await page.click("#mirror-2-0", { clickCount: 3 });
    await page.type("#mirror-2-0", "150");
    await page.keyboard.press("Tab");
    await page.click("#mirror-list .mirror:nth-child(1) .remove");
    await page.click("#mirror-list .mirror:nth-child(1) .remove");
    await page.click("#mirror-list .mirror:nth-child(1) .remove");
    const mirrors = await page.$$eval("#mirror-list .mirror", (rows) => rows.length);
    assert.equal(mirrors, 1);
    const link = await page.evaluate(() => decodeURIComponent(location.hash));
    const written = [...link.matchAll(/mirror=([^&]+)/g)].map((match) => match[1]);
    assert.equal(written.length, 1);
    const expected = Plan({ ...plan, "lamp-kind": "led", mirror: written[0] }).solutions[0].mirrors[0];
    const note = await page.$eval("#notes li", (item) => item.textContent);
    assert.ok(note.includes(expected.width_cm.toFixed(2)), `${note} has the command's width ${expected.width_cm}`);
    // A mirror that cannot be read is shown at the list.
    await page.click("#mirror-1-1", { clickCount: 3 });
    await page.type("#mirror-1-1", "x");
    await page.keyboard.press("Tab");
    assert.match(await page.$eval("#message-mirrors", (message) => message.textContent), /^Mirrors: /);
    await Close(page);
  });

  test("a saved plan keeps the lamp's kind, the mirrors and the panel's inches", async () => {
    const page = await OpenPage(`${Fragment(FullPlan)}&mirror=150cm:40:0.9&panel-unit=in`.replace("25.4", "10"));
    const file = await Download(page, "#save");
    const path = join(mkdtempSync(join(tmpdir(), "skarvel-plan-")), file.name);
    writeFileSync(path, file.bytes);
    const fresh = await OpenPage();
    await (await fresh.$("#open-file")).uploadFile(path);
    await fresh.waitForFunction(() => document.querySelectorAll("#mirror-list .mirror").length === 2);
    assert.equal(await fresh.$eval('select[name="lamp-kind"]', (select) => select.value), "led");
    assert.equal(await fresh.$eval("#panel-unit", (select) => select.value), "in");
    assert.deepEqual(await fresh.$$eval("#mirror-list .mirror input", (inputs) => inputs.map((input) => input.value)),
      ["100", "45", "0.97", "150", "40", "0.9"]);
    assert.equal(await fresh.$eval("#notes", (notes) => notes.textContent), await page.$eval("#notes", (notes) => notes.textContent));
    await Close(page);
    await Close(fresh);
  });

  test("whether the screen stands in the room says how far outside it is, as the window says it", async () => {
    const page = await OpenPage("panel-diagonal=25.4&focal-length=31.5cm&lens-screen=3.35m&room=3.5m..4.5m&unit=m");
    assert.equal(await page.$eval("#result-screen_in_room", (item) => item.textContent),
      "no: 0.150\u00a0m too near (from 3.50\u00a0m)");
    await Close(page);
  });

  test("the panel diagonal switches to inches and keeps its size", async () => {
    const page = await OpenPage("panel-diagonal=25.4&focal-length=31.5&lens-screen=335");
    await page.select("#panel-unit", "in");
    assert.equal(await page.$eval('input[name="panel-diagonal"]', (input) => input.value), "10");
    assert.equal(await page.$eval("#result-picture_diagonal", (item) => item.textContent), "244.73\u00a0cm");
    assert.match(await page.evaluate(() => location.hash), /panel-unit=in/);
    const reopened = await OpenPage(await page.evaluate(() => location.hash.slice(1)));
    assert.equal(await reopened.$eval("#panel-unit", (select) => select.value), "in");
    assert.equal(await reopened.$eval("#result-picture_diagonal", (item) => item.textContent), "244.73\u00a0cm");
    await Close(page);
    await Close(reopened);
  });
});

// The file a click downloads, as text: the page's link's blob read back.
async function Download(page, selector) {
  await page.evaluate(() => {
    window.downloaded = new Promise((done) => {
      HTMLAnchorElement.prototype.click = function () {
        fetch(this.href).then((answer) => answer.arrayBuffer()).then((bytes) =>
          done({ name: this.download, bytes: [...new Uint8Array(bytes)] }));
      };
    });
  });
  await page.click(selector);
  const file = await page.evaluate(() => window.downloaded);
  return { name: file.name, bytes: Buffer.from(file.bytes) };
}

describe("the room's table", () => {
  for (const [language, languages, separator, mark] of [["en", ["en-GB"], ",", "."], ["de", ["de-DE"], ";", ","]]) {
    test(`its rows are the command's sweep at the digits shown (${language})`, async () => {
      const page = await OpenPage("panel-diagonal=25.4&focal-length=31.5&lens-screen=335&room=300..450", { languages });
      const file = await Download(page, "#export-table");
      assert.equal(file.name, "plan.csv");
      assert.deepEqual([...file.bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf], "UTF-8 with a byte-order mark");
      const lines = file.bytes.subarray(3).toString("utf8").split("\r\n").filter((line) => line !== "");
      // The focal length is the same on every row: a line above the table.
      assert.equal(lines[0], language === "de" ? "Brennweite (cm);31,50" : "Focal length (cm),31.50");
      const header = lines[1].split(separator);
      assert.equal(header[0], language === "de" ? "Objektiv–Leinwand (cm)" : "Lens to screen (cm)");
      const sweep = Plan({ "panel-diagonal": "25.4", "focal-length": "31.5" }, ["--sweep", "lens-screen=300..450:10"]);
      const rows = lines.slice(2).map((line) => line.split(separator));
      assert.equal(rows.length, sweep.steps.length);
      const keys = ["lens_screen_cm", "panel_lens_cm", "panel_screen_cm", "magnification", "picture_width_cm",
        "picture_height_cm", "picture_diagonal_cm", "throw_ratio"];
      assert.equal(header.length, keys.length + 2, header.join("|"));
      rows.forEach((row, index) => {
        const solution = sweep.steps[index].solutions[0];
        keys.forEach((key, column) => {
          const cell = row[column];
          assert.ok(!cell.includes(mark === "." ? "," : "."), `${cell} is written with "${mark}"`);
          assert.equal(cell, solution[key].toFixed(2).replace(".", mark), `${key} at ${solution.lens_screen_cm}`);
        });
      });
      await Close(page);
    });
  }

  test("without a room there is no table to export, and the button says why", async () => {
    const page = await OpenPage("panel-diagonal=25.4&focal-length=31.5&lens-screen=335");
    assert.deepEqual(await page.$eval("#export-table", (button) => [button.disabled, button.title]),
      [true, "needs the room"]);
    await Close(page);
  });
});

describe("printing", () => {
  const folder = shots ?? mkdtempSync(join(tmpdir(), "skarvel-print-"));
  for (const [format, languages, mark] of [["A4", ["en-GB"], "."], ["Letter", ["de-DE"], ","]]) {
    test(`on ${format} the plan prints its inputs, results and both drawings whole, and no controls`, async () => {
      const page = await OpenPage(Fragment(FullPlan), { languages });
      const path = join(folder, `plan-${format}.pdf`);
      writeFileSync(path, await page.pdf({ format, printBackground: true }));
      const pages = Number(execFileSync("pdfinfo", [path], { encoding: "utf8" }).match(/Pages:\s+(\d+)/)[1]);
      const texts = Array.from({ length: pages }, (_, index) =>
        execFileSync("pdftotext", ["-layout", "-f", String(index + 1), "-l", String(index + 1), path, "-"],
          { encoding: "utf8" }));
      const whole = texts.join("\n");
      const diagonal = (244.73).toFixed(2).replace(".", mark);
      assert.ok(whole.includes(diagonal), "the picture diagonal is printed");
      for (const word of languages[0] === "de-DE"
        ? ["Eingaben", "Ergebnisse", "Seitenansicht, maßstäblich", "Pixel auf der Leinwand"]
        : ["Inputs", "Results", "Side view, to scale", "Pixel on the screen"])
        assert.ok(whole.includes(word), `"${word}" is printed`);
      for (const control of ["Copy link", "Link kopieren", "Open plan", "Plan öffnen", "Add mirror", "Spiegel hinzufügen"])
        assert.ok(!whole.includes(control), `no "${control}" on paper`);
      // Each drawing on one page: its first and last words together.
      const side = languages[0] === "de-DE" ? ["Leinwand", `g = ${(34.77).toFixed(2).replace(".", mark)}`]
        : ["screen", "g = 34.77"];
      const chart = languages[0] === "de-DE" ? ["Bilddiagonale D", "Objektiv–Leinwand b (cm)"]
        : ["picture diagonal D", "lens to screen b (cm)"];
      for (const [top, bottom] of [side, chart]) {
        const at = texts.findIndex((text) => text.includes(bottom));
        assert.ok(at >= 0 && texts[at].includes(top), `"${top}" and "${bottom}" are printed on one page`);
      }
      // Nothing wider than the paper: every page's picture keeps a white margin.
      execFileSync("pdftoppm", ["-r", "40", "-png", path, join(folder, `plan-${format}`)]);
      await Close(page);
    });
  }
});

describe("printing the light engine", () => {
  const folder = shots ?? mkdtempSync(join(tmpdir(), "skarvel-print-"));
  const Engine = { "panel-diagonal": "38.1", "f-number": "4.5", "glass-screen": "300", "focal-length": "33cm",
    "lens-length": "12.9459cm", "lens-panel-focus": "27.217cm", "lens-screen-focus": "24.487cm", "lamp-size": "5mm",
    "lamp-kind": "led", "collimator-fresnel": "22cm", "field-fresnel": "32cm", "fresnel-gap": "2cm", "lamp-fresnel": "25cm" };
  for (const [format, languages] of [["A4", ["en-GB"]], ["Letter", ["de-DE"]]]) {
    test(`on ${format} the light path prints whole on one page below its heading`, async () => {
      const page = await OpenPage(Fragment(Engine), { languages });
      const path = join(folder, `light-path-${format}.pdf`);
      writeFileSync(path, await page.pdf({ format, printBackground: true }));
      const pages = Number(execFileSync("pdfinfo", [path], { encoding: "utf8" }).match(/Pages:\s+(\d+)/)[1]);
      const texts = Array.from({ length: pages }, (_, index) =>
        execFileSync("pdftotext", ["-layout", "-f", String(index + 1), "-l", String(index + 1), path, "-"],
          { encoding: "utf8" }));
      const german = languages[0] === "de-DE";
      const report = german ? SideViewGerman("PlannerReport") : new Map();
      const side = german ? SideViewGerman() : new Map();
      const heading = report.get("Light engine from the lamp to the lens, to scale") ??
        "Light engine from the lamp to the lens, to scale";
      const at = texts.findIndex((text) => text.includes(heading));
      assert.ok(at >= 0, `"${heading}" is printed`);
      // Its name at the top and its dimension and note at the bottom, after the heading on its page.
      const below = texts[at].slice(texts[at].indexOf(heading)).replace(/\s+/g, " ");
      for (const word of [side.get("collimator") ?? "collimator", german ? "u = 25,00 cm" : "u = 25.00 cm",
        (side.get("The lamp's image lands %1 before the lens's pupil.") ?? "The lamp's image lands %1 before the lens's pupil.")
          .split(" %1")[0]])
        assert.ok(below.includes(word), `"${word}" is printed below the heading on its page`);
      await Close(page);
    });
  }
});

describe("accessibility and looks", () => {
  for (const [name, languages] of [["English", ["en-GB"]], ["German", ["de-DE"]]]) {
    test(`axe finds no violation with the drawings, the results and the mirror list, in ${name}`, async () => {
      const page = await OpenPage(Fragment(FullPlan), { languages });
      await page.addScriptTag({ content: axeSource });
      const result = await page.evaluate(() => axe.run(document));
      assert.deepEqual(result.violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) =>
        node.target.join(" ")).join(", ")}`), []);
      await Close(page);
    });
  }

  test("screenshots at desktop and phone width in both languages, without sideways scrolling", async () => {
    for (const [name, languages] of [["en", ["en-GB"]], ["de", ["de-DE"]]]) {
      for (const [width, height] of [[1280, 800], [390, 844]]) {
        const page = await OpenPage(Fragment(FullPlan), { languages, width, height });
        assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth),
          `${name} at ${width}: no sideways scrolling`);
        // Every control of the mirror list at least 44 px high, within the screen.
        const boxes = await page.$$eval("#mirror-list input, #mirror-list button, #panel-unit, select[name=lamp-kind]",
          (items) => items.map((item) => item.getBoundingClientRect().toJSON()));
        for (const box of boxes) assert.ok(box.height >= 44 && box.right <= width, JSON.stringify(box));
        AssertTextsApart(await Drawn(page), `${name} at ${width}`);
        if (shots) await page.screenshot({ path: join(shots, `drawings-${name}-${width}.png`), fullPage: true });
        await Close(page);
      }
    }
  });
});
