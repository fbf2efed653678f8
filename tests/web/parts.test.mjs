// The typical parts on the web page: a part chosen in each group fills the
// fields as the command's --panel, --lens, --lamp and --fresnel do, so that the
// page shows the command's figures; the part names go into the link, which
// reopens the same plan; axe finds no fault; screenshots when asked for.
//
// The command reads the shipped parts file alone here: XDG_DATA_DIRS names a
// folder holding it and XDG_DATA_HOME an empty one. SKARVEL_WEB_SHOTS names a
// folder for screenshots.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { Close, Command, FiguresFaults, LaunchBrowser, NewTab, Open, Results, ShippedPartsOnly } from "./page_driver.mjs";

const shots = process.env.SKARVEL_WEB_SHOTS;
const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

const data = ShippedPartsOnly();

// A part of each kind, with the values typed beside them: the second given
// value the lens's focal length needs, and the field Fresnel the collimator
// needs. The lens given by its surfaces fills what they trace to.
const Plans = [
  { panel: "lcd-15in-1024x768", lens: "triplet-330mm-f4.5", lamp: "metal-halide-250w", fresnel: "fresnel-220mm",
    typed: [["lens_screen", "300", "lens-screen", "300cm"], ["field_fresnel", "33", "field-fresnel", "33cm"]] },
  { panel: "lcd-7in-1024x600", lens: "triplet-330mm-f4.5-surfaces", lamp: "led-chip-100w", fresnel: "fresnel-330mm",
    typed: [["picture_diagonal", "200", "picture-diagonal", "200cm"], ["field_fresnel", "50", "field-fresnel", "50cm"]] },
  { panel: "lcd-19in-1440x900", lens: "triplet-280mm-f4", lamp: "led-chip-50w", fresnel: "fresnel-110mm",
    typed: [["panel_screen", "3.5m", "panel-screen", "3.5m"], ["field_fresnel", "22", "field-fresnel", "22cm"]] },
];
const Kinds = ["panel", "lens", "lamp", "fresnel"];

// The plan as the command's options, and as a link of part names alone.
function OptionsOf(plan) {
  return Object.fromEntries([...Kinds.map((kind) => [kind, plan[kind]]),
    ...plan.typed.map(([, , option, text]) => [option, text])]);
}

function CommandFor(plan) {
  const answer = Command(OptionsOf(plan));
  assert.equal(answer.status, 0, answer.err);
  return answer.json.solutions[0];
}

// The parts chosen from their lists with the keyboard, as a user does, then
// the other values typed.
async function ChooseParts(page, plan) {
  for (const kind of Kinds) {
    await page.focus("#part-" + kind);
    await page.select("#part-" + kind, plan[kind]);
  }
  for (const [key, text] of plan.typed) {
    await page.click("#field-" + key, { clickCount: 3 });
    await page.keyboard.type(text);
  }
}

let browser;
before(async () => {
  browser = await LaunchBrowser();
});
after(async () => {
  await browser?.close();
});

test("each group offers its typical parts, named as the window names them, with their sources", async () => {
  const page = await NewTab(browser);
  await Open(page);
  const lists = await page.evaluate(() => ["panel", "lens", "lamp", "fresnel"].map((kind) => {
    const select = document.getElementById("part-" + kind);
    return {
      group: select.closest("fieldset").querySelector("legend").textContent,
      label: select.labels[0].textContent,
      choose: select.options[0].textContent,
      names: [...select.options].slice(1).map((option) => option.value),
      sources: [...select.options].slice(1).map((option) => option.title),
    };
  }));
  assert.deepEqual(lists.map((list) => [list.group, list.label]), [["Panel", "Panel part"], ["Lens", "Lens part"],
    ["Light", "Lamp part"], ["Light engine", "Fresnel part"]]);
  assert.ok(lists.every((list) => list.choose === "Choose a part"));
  assert.equal(lists[0].names.length, 9);
  assert.ok(lists[1].names.includes("triplet-330mm-f4.5-surfaces"));
  assert.deepEqual(lists[3].names, ["fresnel-110mm", "fresnel-155mm", "fresnel-220mm", "fresnel-330mm"]);
  assert.ok(lists.flatMap((list) => list.sources).every((source) =>
    ["typical of this class", "assumed", "maker's data sheet"].includes(source)));
  // German: the window's words and the sources' translations.
  await page.select("#language", "de");
  const german = await page.evaluate(() => {
    const select = document.getElementById("part-panel");
    return [select.labels[0].textContent, select.options[0].textContent, select.options[1].title];
  });
  assert.deepEqual(german, ["Panel-Bauteil", "Bauteil wählen", "typisch für diese Klasse"]);
  await Close(page);
});

for (const plan of Plans) {
  test(`parts ${Kinds.map((kind) => plan[kind]).join(", ")} show the command's figures, and their link reopens them`,
    async () => {
      const solution = CommandFor(plan);
      const page = await NewTab(browser);
      await Open(page);
      await ChooseParts(page, plan);
      const shown = await Results(page);
      assert.deepEqual(FiguresFaults(shown, solution), []);
      for (const key of ["focal_length", "lamp_image_distance_cm", "screen_lumens_lm", "airflow_m3_per_h"])
        assert.ok(key in shown, `the page shows ${key}`);
      const link = await page.evaluate(() => location.hash.slice(1));
      const named = new URLSearchParams(link);
      for (const kind of Kinds) assert.equal(named.get(kind), plan[kind], link);

      // The copied link opens the same plan, its parts chosen again.
      const again = await NewTab(browser);
      await Open(again, link);
      assert.deepEqual(await Results(again), shown);
      assert.deepEqual(await again.evaluate(() => ["panel", "lens", "lamp", "fresnel"]
        .map((kind) => document.getElementById("part-" + kind).value)), Kinds.map((kind) => plan[kind]));
      await Close(again);
      await Close(page);
    });
}

test("a link of part names alone with one given opens the command's plan for the same options", async () => {
  const plan = Plans[1];
  const link = new URLSearchParams(OptionsOf(plan)).toString();
  const page = await NewTab(browser);
  await Open(page, link);
  assert.deepEqual(FiguresFaults(await Results(page), CommandFor(plan)), []);
  // A typed value takes the place of the part's, as on the command line.
  await Open(page, link + "&f-number=8");
  const answer = Command({ ...OptionsOf(plan), "f-number": "8" });
  assert.deepEqual(FiguresFaults(await Results(page), answer.json.solutions[0]), []);
  await Close(page);
});

test("a field typed into lets go of its part; an unknown part in a link is said at its list", async () => {
  const page = await NewTab(browser);
  await Open(page, "panel=lcd-15in-1024x768&lamp=metal-halide-150w&lens-screen=300&focal-length=33");
  await page.click("#field-lamp_lumens", { clickCount: 3 });
  await page.keyboard.type("12000");
  const link = new URLSearchParams(await page.evaluate(() => location.hash.slice(1)));
  assert.equal(link.get("lamp"), null, "the lamp is let go");
  assert.equal(link.get("panel"), "lcd-15in-1024x768", "the panel stays");
  assert.equal(await page.$eval("#part-lamp", (select) => select.value), "");

  await Open(page, "panel=no-such-panel&panel-diagonal=30&lens-screen=300&focal-length=33");
  assert.equal(await page.$eval("#message-part-panel", (message) => message.textContent),
    "There is no part of this name: no-such-panel");
  const shown = await Results(page);
  const answer = Command({ "panel-diagonal": "30cm", "lens-screen": "300cm", "focal-length": "33cm" });
  assert.deepEqual(FiguresFaults(shown, answer.json.solutions[0]), []);
  await Close(page);
});

test("a parts file of the user's opens into the lists; a damaged one is said with its line and left out", async () => {
  const own = join(data, "own.parts");
  writeFileSync(own, "[panel]\nname = my-panel\nsource = assumed\npanel-diagonal = 20in\nwidth = 3\n" +
    "[lamp]\nname = metal-halide-150w\nsource = assumed\nlamp-lumens = 9000\n");
  const damaged = join(data, "damaged.parts");
  writeFileSync(damaged, "[panel]\nname = other\nsource = guessed\n");
  const page = await NewTab(browser);
  await Open(page);
  await (await page.$("#open-parts-file")).uploadFile(own);
  await page.waitForSelector("#part-panel option[value=my-panel]");
  assert.equal(await page.$eval("#status", (status) => status.textContent),
    "own.parts:5: unknown key \"width\", left out");
  await page.select("#part-panel", "my-panel");
  assert.equal(await page.$eval("#field-panel_diagonal", (input) => input.value), "20in");
  // A part of the same kind and name takes the place of the typical one.
  await page.select("#part-lamp", "metal-halide-150w");
  assert.equal(await page.$eval("#field-lamp_lumens", (input) => input.value), "9000");

  await (await page.$("#open-parts-file")).uploadFile(damaged);
  await page.waitForFunction(() => document.getElementById("status").textContent.includes("damaged.parts"));
  assert.equal(await page.$eval("#status", (status) => status.textContent),
    "damaged.parts:3: the source must be \"typical of this class\", \"assumed\" or \"maker's data sheet\"; " +
    "the file is left out");
  assert.equal(await page.$$eval("#part-panel option", (options) => options.length), 1 + 9 + 1);
  await page.select("#language", "de");
  await (await page.$("#open-parts-file")).uploadFile(damaged);
  await page.waitForFunction(() => document.getElementById("status").textContent.includes("Datei"));
  assert.match(await page.$eval("#status", (status) => status.textContent), /^damaged\.parts:3: .*; die Datei wird ausgelassen$/);
  await Close(page);
});

test("axe finds no violation with the parts chosen, and screenshots at desktop and phone width", async () => {
  const plan = Plans[0];
  const link = new URLSearchParams(OptionsOf(plan)).toString();
  for (const [width, height] of [[1280, 800], [390, 844]]) {
    for (const languages of [["en"], ["de"]]) {
      const page = await NewTab(browser, { width, height, languages });
      await Open(page, link);
      await page.addScriptTag({ content: axeSource });
      const result = await page.evaluate(() => axe.run(document));
      assert.deepEqual(result.violations.map((violation) => `${violation.id}: ${violation.help}`), []);
      assert.ok(await page.evaluate((most) => document.documentElement.scrollWidth <= most, width),
        "no sideways scrolling");
      if (shots) await page.screenshot({ path: join(shots, `parts-${languages[0]}-${width}.png`), fullPage: true });
      await Close(page);
    }
  }
});
