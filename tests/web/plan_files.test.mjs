// Plans between the page and the desktop: a plan saved in the page opens
// with skarvel-plan --plan at the same figures, a plan as the window writes
// it opens in the page at the command's figures, and a damaged plan file or
// link shows its reason at the field it names with nothing else lost.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { Close, Command, FiguresFaults, LaunchBrowser, NewTab, Open, Results, command } from "./page_driver.mjs";

let browser;
before(async () => {
  browser = await LaunchBrowser();
});
after(async () => {
  await browser?.close();
});

// The plan saved by the page's button, or by what else is given, as the
// file downloaded.
async function Saved(page, save = () => page.click("#save")) {
  const folder = mkdtempSync(join(tmpdir(), "skarvel-web-"));
  const session = await page.createCDPSession();
  await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
  await save();
  for (let wait = 0; wait < 100; ++wait) {
    const name = readdirSync(folder).find((each) => each.endsWith(".skarvelplan"));
    if (name) return join(folder, name);
    await new Promise((done) => setTimeout(done, 50));
  }
  assert.fail("the plan was downloaded");
}

async function OpenFile(page, path) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#open")]);
  await chooser.accept([path]);
}

function PlanJson(path, extra = []) {
  return JSON.parse(execFileSync(command, ["--plan", path, ...extra, "--format", "json"], { encoding: "utf8" }));
}

describe("plans between the page and the command", () => {
  // Links of plans to save, and the page's unit in centimetres.
  const links = [
    ["panel-diagonal=25.4&focal-length=315mm&lens-screen=3.35m&unit=m&f-number=4", 100],
    ["panel-diagonal=10in&panel-aspect=16:9&picture-diagonal=2.5m&lens-screen=350&room=3m..4.5m&lamp-lumens=8000&unit=mm", 0.1],
    ["panel-diagonal=30&focal-length=20&panel-screen=300&solution=2&panel-transmission=8%25", 1],
    ["panel-diagonal=25.4cm&throw-ratio=1.6&magnification=9.5&unit=in&panel-resolution=1024x768", 2.54],
  ];
  for (const [link, unitCentimetres] of links) {
    test(`saved in the page, opened by the command: #${link}`, async () => {
      const page = await NewTab(browser);
      await Open(page, link);
      const shown = await Results(page);
      const solution = new URLSearchParams(link).get("solution") === "2" ? 1 : 0;
      const answer = PlanJson(await Saved(page));
      assert.deepEqual(FiguresFaults(shown, answer.solutions[solution], { unitCentimetres }), []);
      assert.ok(Object.keys(shown).length >= 11, "the page shows its figures");
      await Close(page);
    });
  }

  test("a plan as the window writes it opens in the page at the command's figures", async () => {
    // The window keeps each length as typed with its unit, the aspect as
    // typed, the pin and the workshop step; the lens-to-screen distance was
    // typed in metres.
    const plan = {
      format: "skarvel-plan", version: 4, unit: "cm", panel_diagonal_unit: "in",
      givens: ["focal_length_cm", "lens_screen_cm"], solution: 0,
      values: { panel_diagonal_cm: 25.4, panel_aspect: "16:9", focal_length_cm: 31.5, lens_screen_cm: 335,
        panel_lens_cm: 34.77, f_number: 4, room_near_cm: 300, room_far_cm: 450, lamp_lumens: 10000,
        panel_transmission: 0.08 },
      typed: { panel_diagonal_cm: { number: 10, unit: "in", with_unit: false },
        lens_screen_cm: { number: 3.35, unit: "m", with_unit: true } },
      focal_length_pinned: true, workshop_step_cm: 10,
    };
    const path = join(mkdtempSync(join(tmpdir(), "skarvel-web-")), "window.skarvelplan");
    writeFileSync(path, JSON.stringify(plan, null, 4));
    const page = await NewTab(browser);
    await Open(page);
    await OpenFile(page, path);
    await page.waitForFunction(() => document.querySelector("#field-f_number").value === "4");
    assert.deepEqual(FiguresFaults(await Results(page), PlanJson(path).solutions[0]), []);
    assert.equal(await page.$eval("#field-panel_aspect", (item) => item.value), "16:9");
    await Close(page);
  });
});

describe("a lens that gives its own focal length", () => {
  // Plans as the window wrote them, each with the focal length it showed
  // among the givens beside a lens that gives its own: a lamp's sighting
  // (f = √(40 · 25) cm), and a triplet's surfaces in millimetres (f 33 cm).
  const common = {
    format: "skarvel-plan", version: 5, unit: "cm", panel_diagonal_unit: "cm", solution: 0,
    givens: ["focal_length_cm", "glass_screen_cm"], typed: {}, focal_length_pinned: false, workshop_step_cm: 10,
  };
  const plans = [
    ["measured", { ...common, lens_description: "measured",
      values: { focal_length_cm: 31.62, glass_screen_cm: 300, panel_diagonal_cm: 38, lens_length_cm: 12.9459,
        lens_panel_focus_cm: 27.217, lens_screen_focus_cm: 24.487, lens_lamp_distance_cm: 64.487,
        lens_lamp_picture_cm: 52.217 } }, "lens_lamp_distance", "64.487"],
    ["prescription", { ...common, lens_description: "prescription",
      values: { focal_length_cm: 33, glass_screen_cm: 300, panel_diagonal_cm: 38 },
      prescription: [[135.26172, 20.6382, 1.691], [-572.6094, 31.8252, 1], [-144.5136, 6.435, 1.6727],
        [161.4096, 38.676, 1], [-48386.5008, 31.8846, 1.691], [-156.5058, 0, 1]] }, "glass_screen", "300"],
  ];
  test("a measured lens typed in the page is saved as the command reads it", async () => {
    const page = await NewTab(browser);
    await Open(page);
    await page.select("#lens-description", "measured");
    const typed = [["focal_length", ""], ["glass_screen", "300"], ["lens_length", "12.9459"],
      ["lens_panel_focus", "27.217"], ["lens_screen_focus", "24.487"], ["lens_lamp_distance", "64.487"],
      ["lens_lamp_picture", "52.217"]];
    for (const [key, text] of typed) {
      await page.click(`#field-${key}`, { clickCount: 3 });
      await page.keyboard.press("Backspace");
      if (text) await page.type(`#field-${key}`, text);
    }
    await page.waitForFunction(() => document.querySelector("#result-focal_length")?.textContent.startsWith("31.62"));
    const shown = await Results(page);
    // Ctrl+S, as the help says, pressed in the field just typed.
    const saved = await Saved(page, async () => {
      await page.keyboard.down("Control");
      await page.keyboard.press("s");
      await page.keyboard.up("Control");
    });
    const answer = PlanJson(saved);
    assert.deepEqual(FiguresFaults(shown, answer.solutions[0]), []);
    assert.equal(Math.round(answer.solutions[0].focal_length_cm * 100), 3162);
    await Close(page);
  });

  for (const [name, plan, key, text] of plans) {
    test(`the window's plan with a ${name} lens opens in the page and comes back whole`, async () => {
      const path = join(mkdtempSync(join(tmpdir(), "skarvel-web-")), `${name}.skarvelplan`);
      writeFileSync(path, JSON.stringify(plan, null, 4));
      const answer = PlanJson(path);
      const page = await NewTab(browser);
      await Open(page);
      await OpenFile(page, path);
      await page.waitForFunction((id, value) => document.querySelector(id).value === value, {}, `#field-${key}`, text);
      const shown = await Results(page);
      assert.deepEqual(FiguresFaults(shown, answer.solutions[0]), []);
      assert.ok(Object.keys(shown).length >= 11, "the page shows its figures");
      const saved = Saved(page);
      const file = JSON.parse(readFileSync(await saved, "utf8"));
      assert.equal(file.lens_description, plan.lens_description);
      assert.deepEqual(file.prescription, plan.prescription);
      assert.equal(file.values.focal_length_cm, undefined);
      assert.deepEqual(FiguresFaults(shown, PlanJson(await saved).solutions[0]), []);
      await Close(page);
    });
  }
});

describe("damage stays at its field", () => {
  test("a plan file with a value that cannot be read opens with the reason there", async () => {
    const plan = {
      format: "skarvel-plan", version: 4, unit: "cm", panel_diagonal_unit: "cm",
      givens: ["focal_length_cm", "lens_screen_cm"], solution: 0,
      values: { panel_diagonal_cm: 25.4, focal_length_cm: 31.5, lens_screen_cm: 335, lamp_lumens: "viel" },
      typed: {}, focal_length_pinned: false, workshop_step_cm: 10,
    };
    const path = join(mkdtempSync(join(tmpdir(), "skarvel-web-")), "typo.skarvelplan");
    writeFileSync(path, JSON.stringify(plan));
    const page = await NewTab(browser);
    await Open(page);
    await OpenFile(page, path);
    await page.waitForFunction(() => document.querySelector("#field-lamp_lumens").value === "viel");
    assert.equal(await page.$eval("#message-lamp_lumens", (item) => item.textContent), "Lamp: not a number");
    assert.equal(await page.$eval("#field-lamp_lumens", (item) => item.getAttribute("aria-invalid")), "true");
    // The rest of the plan opened.
    assert.equal(await page.$eval("#field-focal_length", (item) => item.value), "31.5");
    assert.equal(await page.$eval("#field-panel_diagonal", (item) => item.value), "25.4");
    await Close(page);
  });

  // Each link, the field that says what is wrong, what it says, and a field
  // whose value opened beside it.
  const links = [
    ["a broken escape", "panel-diagonal=25.4&focal-length=31.5&lens-screen=%E0%A4%A&lamp-lumens=9000",
      "lens_screen", "Lens to screen: not a number", ["lamp_lumens", "9000"]],
    ["half a room", "panel-diagonal=25.4&focal-length=31.5&lens-screen=335&room=3m..&f-number=4",
      "room_far", "to: the value is empty", ["f_number", "4"]],
    ["an unknown key and a key without value", "panel-diagonal=25.4&colour=red&f-number&focal-length=31.5&lens-screen=1,2,3",
      "lens_screen", "Lens to screen: not a number", ["focal_length", "31.5"]],
  ];
  for (const [name, link, key, message, [otherKey, otherValue]] of links) {
    test(`a damaged link: ${name}`, async () => {
      const page = await NewTab(browser);
      await Open(page, link);
      assert.equal(await page.$eval(`#message-${key}`, (item) => item.textContent), message);
      assert.equal(await page.$eval(`#field-${key}`, (item) => item.getAttribute("aria-invalid")), "true");
      assert.equal(await page.$eval(`#field-${otherKey}`, (item) => item.value), otherValue);
      assert.equal(await page.$eval("#field-panel_diagonal", (item) => item.value), "25.4");
      await Close(page);
    });
  }
});
