// The lens's description on the page: each of the four shows its own rows, a
// pasted prescription gives the command's figures, a faulty line says why in
// the page's language, and links and plan files carry the prescribed lens.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import { mkdtempSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { Close, Command, FiguresFaults, LaunchBrowser, NewTab, Open, Results, command } from "./page_driver.mjs";

// The Cooke triplet turned round for a projector and scaled to f 330 mm.
const Triplet = `# triplet, panel side first
135.26172 20.6382 1.6910
-572.6094 31.8252 1
-144.5136 6.435 1.6727
161.4096 38.676 1
-48386.5008 31.8846 1.6910
-156.5058 0 1
`;
const Plan = { "panel-diagonal": "38.1cm", "glass-screen": "300cm", "f-number": "4.5" };
const Describing = ["lens_length", "lens_panel_focus", "lens_screen_focus", "lens_lamp_distance", "lens_lamp_picture"];

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

let browser;
let folder;
before(async () => {
  browser = await LaunchBrowser();
  folder = mkdtempSync(join(tmpdir(), "skarvel-lens-"));
});
after(async () => {
  await browser?.close();
});

async function Paste(page, text) {
  await page.select("#lens-description", "prescription");
  await page.$eval("#field-prescription", (area, typed) => {
    area.value = typed;
    area.dispatchEvent(new Event("input"));
  }, text);
}

function CommandOfTriplet() {
  const path = join(folder, "triplet.txt");
  writeFileSync(path, Triplet);
  const answer = Command({ ...Plan, "lens-prescription": path });
  assert.equal(answer.status, 0, answer.err);
  return answer.json.solutions[0];
}

// The figures the page shows beside the lens's own, which the trace gives.
async function Shown(page) {
  const shown = await Results(page);
  for (const key of ["focal_length", "panel_glass", "glass_screen"]) assert.ok(key in shown, `the page shows ${key}`);
  return shown;
}

test("each description shows its own rows and the window's words", async () => {
  const page = await NewTab(browser);
  await Open(page);
  const rows = {
    thin: [], data_sheet: Describing.slice(0, 3), measured: Describing, prescription: [],
  };
  for (const [key, expected] of Object.entries(rows)) {
    await page.select("#lens-description", key);
    const visible = await page.$$eval(Describing.map((each) => `#field-${each}`).join(","),
      (inputs) => inputs.filter((input) => input.checkVisibility()).map((input) => input.id.slice("field-".length)));
    assert.deepEqual(visible, expected, key);
    assert.equal(await page.$eval(".prescription", (box) => box.checkVisibility()), key === "prescription", key);
    assert.equal(await page.$eval("#field-focal_length", (input) => input.readOnly),
      key === "measured" || key === "prescription", key);
  }
  await page.select("#language", "de");
  const names = await page.$$eval("#lens-description option", (options) => options.map((option) => option.textContent));
  assert.deepEqual(names, ["Dünne Linse", "Datenblatt", "Vermessen", "Flächendaten"]);
  await Close(page);
});

test("only the chosen description's values solve the plan", async () => {
  const page = await NewTab(browser);
  // A data sheet's length typed, then the lens taken as thin: the thin lens's figures.
  await Open(page, new URLSearchParams({ ...Plan, "focal-length": "33cm", "lens-length": "12cm" }).toString());
  assert.equal(await page.$eval("#lens-description", (select) => select.value), "data_sheet");
  await page.select("#lens-description", "thin");
  const thin = Command({ ...Plan, "focal-length": "33cm" });
  assert.deepEqual(FiguresFaults(await Results(page), thin.json.solutions[0]), []);
  assert.ok(!(await page.evaluate(() => location.hash)).includes("lens-length"), "the link leaves the length out");
  await Close(page);
});

test("a pasted prescription gives the command's figures, its surfaces and its trace", async () => {
  const page = await NewTab(browser);
  await Open(page, new URLSearchParams(Plan).toString());
  await Paste(page, Triplet);
  const solution = CommandOfTriplet();
  assert.deepEqual(FiguresFaults(await Shown(page), solution), []);
  const cells = await page.$$eval("#surfaces tr", (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
  assert.deepEqual(cells[0], ["Surface", "Radius (mm)", "Thickness (mm)", "Index"]);
  assert.deepEqual(cells[1], ["1", "135.26172", "20.6382", "1.691"]);
  assert.equal(cells.length, 7);
  const traced = await page.$eval("#traced", (item) => item.textContent);
  assert.match(traced, /^Focal length 33\.00\u00a0cm, length 12\.95\u00a0cm, panel-side focus 27\.22\u00a0cm, screen-side focus 24\.49\u00a0cm$/);
  await page.addScriptTag({ content: axeSource });
  const { violations } = await page.evaluate(() => axe.run(document));
  assert.deepEqual(violations.map((violation) => violation.id), [], "axe finds no violation");
  await Close(page);
});

test("a prescription's file reads as its text pasted", async () => {
  const path = join(folder, "file.txt");
  writeFileSync(path, Triplet);
  const page = await NewTab(browser);
  await Open(page, new URLSearchParams(Plan).toString());
  await page.select("#lens-description", "prescription");
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#open-prescription")]);
  await chooser.accept([path]);
  await page.waitForFunction(() => document.querySelectorAll("#surfaces tr").length === 7);
  assert.equal(await page.$eval("#field-prescription", (area) => area.value), Triplet);
  assert.deepEqual(FiguresFaults(await Shown(page), CommandOfTriplet()), []);
  await Close(page);
});

test("a faulty line says why at the field, in English and German", async () => {
  const page = await NewTab(browser);
  await Open(page, new URLSearchParams(Plan).toString());
  await Paste(page, "100 10 1.5168\n-100 zehn 1\n");
  const message = () => page.$eval("#message-prescription", (item) => item.textContent);
  assert.equal(await message(), "line 2: a number cannot be read");
  await page.select("#language", "de");
  assert.equal(await message(), "Zeile 2: eine Zahl ist nicht lesbar");
  assert.deepEqual(await Results(page), {}, "no figures from a faulty lens");
  await Paste(page, "-100 10 1.5168\n100 0 1\n");
  assert.equal(await message(), "dieses Objektiv erzeugt kein reelles Bild des Panels");
  await Close(page);
});

test("a prescribed lens's link opens the same lens", async () => {
  const page = await NewTab(browser);
  await Open(page, new URLSearchParams(Plan).toString());
  await Paste(page, Triplet);
  const link = await page.evaluate(() => location.hash.slice(1));
  assert.match(link, /lens-description=prescription&prescription=135\.26172:20\.6382:1\.691;-572\.6094:/);
  await Open(page, link);
  assert.deepEqual(FiguresFaults(await Shown(page), CommandOfTriplet()), []);
  assert.equal(await page.$eval("#lens-description", (select) => select.value), "prescription");
  assert.equal(await page.evaluate(() => location.hash.slice(1)), link);
  await Close(page);
});

test("a prescribed lens's plan goes from the window's file through the page and back", async () => {
  const surfaces = Triplet.split("\n").filter((line) => /^-?\d/.test(line)).map((line) => line.split(" ").map(Number));
  const plan = {
    format: "skarvel-plan", version: 5, unit: "cm", panel_diagonal_unit: "cm",
    givens: ["focal_length_cm", "glass_screen_cm"], solution: 0,
    values: { panel_diagonal_cm: 38.1, f_number: 4.5, focal_length_cm: 33, glass_screen_cm: 300 },
    typed: {}, focal_length_pinned: false, workshop_step_cm: 10,
    prescription: surfaces, lens_description: "prescription",
  };
  const path = join(folder, "window.skarvelplan");
  writeFileSync(path, JSON.stringify(plan, null, 4));
  const page = await NewTab(browser);
  await Open(page);
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#open")]);
  await chooser.accept([path]);
  await page.waitForFunction(() => document.querySelector("#lens-description").value === "prescription");
  const fromWindow = JSON.parse(execFileSync(command, ["--plan", path, "--format", "json"], { encoding: "utf8" }));
  assert.deepEqual(FiguresFaults(await Shown(page), fromWindow.solutions[0]), []);
  assert.deepEqual(FiguresFaults(await Shown(page), CommandOfTriplet()), []);
  assert.equal(await page.$$eval("#surfaces tr", (rows) => rows.length), 7);

  const downloads = mkdtempSync(join(folder, "saved-"));
  const session = await page.createCDPSession();
  await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
  await page.click("#save");
  let saved;
  for (let wait = 0; wait < 100 && !saved; ++wait) {
    saved = readdirSync(downloads).find((name) => name.endsWith(".skarvelplan"));
    await new Promise((done) => setTimeout(done, 50));
  }
  const written = JSON.parse(readFileSync(join(downloads, saved), "utf8"));
  assert.equal(written.lens_description, "prescription");
  assert.deepEqual(written.prescription, surfaces);
  assert.ok(!("focal_length_cm" in written.values), "the lens's own focal length is left out");
  const back = JSON.parse(execFileSync(command, ["--plan", join(downloads, saved), "--format", "json"], { encoding: "utf8" }));
  assert.deepEqual(FiguresFaults(await Shown(page), back.solutions[0]), []);
  await Close(page);
});
