// Undo and redo of the whole plan on the page, as in the window: each change
// is a step back and forth with every field, lock, figure, drawing and the
// link as they were; a value typed key by key is one step; Ctrl+Z in a field
// undoes the plan, not the field; and a plan opened has nothing to undo.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { Close, LaunchBrowser, OpenTab } from "./page_driver.mjs";

let browser;
before(async () => {
  browser = await LaunchBrowser();
});
after(async () => {
  await browser?.close();
});

// Replaces a field's text the way a person does: select all, then type.
async function Type(page, key, text) {
  await page.click(`#field-${key}`, { clickCount: 3 });
  await page.keyboard.press("Backspace");
  await page.keyboard.type(text);
}

async function Press(page, ...keys) {
  for (const key of keys) await page.keyboard.down(key);
  for (const key of keys.reverse()) await page.keyboard.up(key);
}
const Undo = (page) => Press(page, "Control", "z");

// Everything the plan shows: every control of the form with its value, the
// locks and the pin, which rows show, the unit, the choice of answer, the
// figures, both drawings and the link.
function Look(page) {
  return page.evaluate(() => ({
    controls: [...document.querySelectorAll("#form :is(input, select, textarea)")]
      .map((control) => `${control.id}=${control.value}`),
    locks: [...document.querySelectorAll("#form .lock")]
      .map((lock) => `${lock.id}:${lock.getAttribute("aria-pressed")}${lock.hidden ? " hidden" : ""}`),
    rows: [...document.querySelectorAll("#form .row")].map((row) => row.hidden),
    unit: document.getElementById("unit").value,
    answers: [...document.querySelectorAll("#solutions input")].map((radio) => radio.checked),
    results: document.getElementById("results").textContent,
    drawings: document.getElementById("side-view").outerHTML + document.getElementById("chart").outerHTML,
    link: location.hash,
  }));
}

const Enabled = (page) => page.evaluate(() =>
  ["undo", "redo"].map((id) => !document.getElementById(id).disabled));

test("each change is one step back and one forward, with everything the plan shows", async () => {
  const page = await OpenTab(browser);
  // Each change, after which the plan is looked at.
  const changes = [
    () => Type(page, "panel_diagonal", "25.4"),
    () => Type(page, "focal_length", "31.5"),
    // Focal length and panel to screen: two answers.
    () => Type(page, "panel_screen", "370"),
    () => page.select("#lens-description", "data_sheet"),
    () => Type(page, "lens_length", "0.05"),
    () => page.click("#solution-2"),
    () => page.select("#unit", "m"),
    () => page.click("#pin-focal-length"),
    () => page.click("#mirror-list .add"),
    () => Type(page, "f_number", "4"),
  ];
  const looks = [await Look(page)];
  assert.deepEqual(await Enabled(page), [false, false], "a new page has nothing to undo");
  for (const change of changes) {
    await change();
    looks.push(await Look(page));
    assert.notDeepEqual(looks.at(-1), looks.at(-2), `${change} changes the plan`);
  }
  assert.equal(looks.at(-1).answers.join(), "false,true");
  assert.match(looks.at(-1).link, /&pin=1/);

  // Back to the new page: the first Ctrl+Z pressed in the field just typed,
  // which undoes the whole value and not the field's own last key; then the
  // keys and the button in turn.
  assert.equal(await page.evaluate(() => document.activeElement.id), "field-f_number");
  for (let step = looks.length - 2; step >= 0; --step) {
    if (step % 2) await Undo(page);
    else await page.click("#undo");
    assert.deepEqual(await Look(page), looks[step], `undone to before change ${step + 1}`);
  }
  assert.deepEqual(await Enabled(page), [false, true]);
  await Undo(page);
  assert.deepEqual(await Look(page), looks[0], "nothing more to undo");

  // And forward again, by both of the window's keys and the button.
  const redo = [() => Press(page, "Control", "Shift", "z"), () => Press(page, "Control", "y"),
    () => page.click("#redo")];
  for (let step = 1; step < looks.length; ++step) {
    await redo[step % 3]();
    assert.deepEqual(await Look(page), looks[step], `redone to after change ${step}`);
  }
  assert.deepEqual(await Enabled(page), [true, false]);
  await Close(page);
});

test("a value typed key by key is one step; moving in the field ends it, erasing does not, typing it again is none", async () => {
  const page = await OpenTab(browser, "panel-diagonal=25.4&focal-length=31.5");
  const field = (key) => page.$eval(`#field-${key}`, (input) => input.value);
  // A value selected and typed again leaves the plan as it was: no step.
  await Type(page, "panel_diagonal", "25.4");
  assert.deepEqual(await Enabled(page), [false, false]);
  await page.click("#field-lens_screen");
  await page.keyboard.type("336");
  await page.keyboard.press("Backspace");
  await page.keyboard.type("5");
  assert.equal(await field("panel_lens"), "34.77");
  // A key that moves in the field starts a step of its own.
  await page.keyboard.press("End");
  await page.keyboard.type("0");
  assert.equal(await field("lens_screen"), "3350");
  await Undo(page);
  assert.equal(await field("lens_screen"), "335");
  assert.equal(await field("panel_lens"), "34.77");
  await Undo(page);
  assert.equal(await field("lens_screen"), "");
  assert.equal(await field("panel_lens"), "");
  assert.deepEqual(await Enabled(page), [false, true]);
  await Close(page);
});

test("Ctrl+Z in a field undoes the plan's last change, and the field shows the plan as it was", async () => {
  const page = await OpenTab(browser, "panel-diagonal=25.4");
  const field = (key) => page.$eval(`#field-${key}`, (input) => input.value);
  await Type(page, "focal_length", "31.5");
  await Type(page, "lens_screen", "335");
  // The change undone was made in another field than the one the key is pressed in.
  await page.click("#field-focal_length");
  await Undo(page);
  assert.equal(await field("focal_length"), "31.5");
  assert.equal(await field("lens_screen"), "");
  assert.equal(await page.evaluate(() => location.hash),
    "#panel-diagonal=25.4&focal-length=31.5&givens=lens-screen:focal-length");

  // A value typed into a computed field makes it given; undone there, the
  // field computes again, though the keys were pressed in it.
  await Press(page, "Control", "y");
  await Type(page, "panel_lens", "40");
  assert.equal(await page.$eval("#lock-focal_length", (lock) => lock.getAttribute("aria-pressed")), "false");
  await Undo(page);
  assert.equal(await page.evaluate(() => document.activeElement.id), "field-panel_lens");
  assert.equal(await field("panel_lens"), "34.77");
  assert.equal(await page.$eval("#lock-focal_length", (lock) => lock.getAttribute("aria-pressed")), "true");
  await Close(page);
});

test("a plan opened from a file or a link has nothing to undo", async () => {
  const folder = mkdtempSync(join(tmpdir(), "skarvel-web-"));
  const plan = join(folder, "plan.skarvelplan");
  writeFileSync(plan, JSON.stringify({
    format: "skarvel-plan", version: 1, unit: "cm", panel_diagonal_unit: "cm", solution: 0,
    givens: ["focal_length_cm", "lens_screen_cm"],
    values: { panel_diagonal_cm: 25.4, focal_length_cm: 31.5, lens_screen_cm: 335 },
  }));
  const page = await OpenTab(browser, "panel-diagonal=30&focal-length=20&lens-screen=300");
  assert.deepEqual(await Enabled(page), [false, false]);
  await Type(page, "lens_screen", "400");
  assert.deepEqual(await Enabled(page), [true, false]);

  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#open")]);
  await chooser.accept([plan]);
  await page.waitForFunction(() => document.querySelector("#field-lens_screen").value === "335");
  assert.deepEqual(await Enabled(page), [false, false]);
  const opened = await Look(page);
  await Undo(page);
  assert.deepEqual(await Look(page), opened, "Ctrl+Z has nothing to take back");

  // A link followed into the open page: its plan alone, nothing to undo.
  await Type(page, "lens_screen", "400");
  await page.evaluate(() => { location.hash = "#panel-diagonal=30&focal-length=20&panel-screen=300"; });
  await page.waitForFunction(() => document.querySelector("#field-panel_screen").value === "300");
  assert.deepEqual(await Enabled(page), [false, false]);
  // The field typed in last computes the link's plan.
  assert.equal(await page.$eval("#field-lens_screen", (input) => input.value), "278.45");
  assert.equal(await page.evaluate(() => location.hash), "#panel-diagonal=30&focal-length=20&panel-screen=300");
  await Close(page);
});

test("New starts a fresh plan in the page's units, and undo brings the old one back", async () => {
  const fresh = await OpenTab(browser, "unit=m");
  const blank = await Look(fresh);
  await Close(fresh);
  const page = await OpenTab(browser, "panel-diagonal=25.4&focal-length=31.5&lens-screen=3.35m&unit=m&lamp-lumens=900");
  const before = await Look(page);
  await page.click("#new");
  const started = await Look(page);
  assert.deepEqual({ ...started, link: "" }, { ...blank, link: "" });
  assert.equal(started.unit, "m");
  assert.deepEqual(await Enabled(page), [true, false]);
  await Undo(page);
  assert.deepEqual(await Look(page), before);
  await Close(page);
});

test("Copy Results copies the plan's values and results as the window does, a line each", async () => {
  const page = await OpenTab(browser, "panel-diagonal=25.4&focal-length=31.5&lens-screen=335", { languages: ["de-DE"] });
  await page.evaluate(() => {
    window.copied = [];
    Object.defineProperty(navigator, "clipboard", { value: { writeText: async (text) => window.copied.push(text) } });
  });
  await page.click("#copy-results");
  const [copied] = await page.evaluate(() => window.copied);
  const lines = copied.trimEnd().split("\n");
  assert.equal(lines[0], "Plan: Unbenannt");
  // The values in the form's order, the panel's first.
  assert.equal(lines[1], "Diagonale: 25,4\u00a0cm");
  for (const line of ["Diagonale: 25,4\u00a0cm", "Brennweite: 31,5\u00a0cm", "Vergrößerung: 9,63"])
    assert.ok(lines.includes(line), `${line} in ${JSON.stringify(lines)}`);
  // Every result shown, in its order.
  const shown = await page.$$eval("#results > dt", (terms) => terms.map((term) =>
    `${term.textContent}: ${term.nextElementSibling.textContent}`));
  assert.deepEqual(lines.slice(-shown.length), shown);
  await Close(page);
});
