// The planner's web page in headless Chromium from Debian, opened from disk
// with every request beyond the file refused: the figures it shows against
// skarvel-plan's JSON for the same plan, at every digit shown.
//
// SKARVEL_PAGE names the built page and SKARVEL_PLAN the command; both default
// to the places the build gives them. SKARVEL_WEB_SHOTS names a folder for
// screenshots at desktop and phone width, when given.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createRequire } from "node:module";
import { Close, FiguresFaults, LaunchBrowser, OpenTab, Results, command, root } from "./page_driver.mjs";

const shots = process.env.SKARVEL_WEB_SHOTS;
const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

const WorkedCase = { "panel-diagonal": "25.4", "focal-length": "31.5", "lens-screen": "335" };

let browser;
before(async () => {
  browser = await LaunchBrowser();
});
after(async () => {
  await browser?.close();
});

// A page opened from disk with the fragment, in the browser's language.
const OpenPage = (fragment = "", options = {}) => OpenTab(browser, fragment, options);

// Replaces a field's text the way a person does: select all, then type.
async function Type(page, option, text) {
  const field = `input[name="${option}"]`;
  await page.click(field, { clickCount: 3 });
  await page.keyboard.press("Backspace");
  await page.type(field, text);
}

function Plan(options, format = "json") {
  const args = Object.entries(options).flatMap(([name, value]) => ["--" + name, value]);
  return JSON.parse(execFileSync(command, [...args, "--format", format], { encoding: "utf8" }));
}

// Every figure shown equals the command's to the last digit shown.
function AssertSameFigures(shown, solution, options) {
  const keys = Object.keys(shown);
  assert.ok(keys.length >= 13, `the page shows its figures (${keys.join(", ")})`);
  assert.deepEqual(FiguresFaults(shown, solution, options), []);
}

describe("the worked case", () => {
  test("typed in by keys shows the command's figures, and its link reopens them", async () => {
    const page = await OpenPage();
    for (const [option, text] of Object.entries(WorkedCase)) await Type(page, option, text);
    const shown = await Results(page);
    AssertSameFigures(shown, Plan(WorkedCase).solutions[0]);
    assert.equal(shown.picture_diagonal, "244.73\u00a0cm");
    const fragment = await page.evaluate(() => location.hash.slice(1));
    assert.equal(fragment, "panel-diagonal=25.4&focal-length=31.5&lens-screen=335");
    await Close(page);

    const reopened = await OpenPage(fragment);
    assert.deepEqual(await Results(reopened), shown);
    await Close(reopened);
  });

  test("a link with other units opens the same plan in them", async () => {
    const page = await OpenPage("panel-diagonal=10in&focal-length=315mm&lens-screen=3.35m&unit=m");
    const shown = await Results(page);
    AssertSameFigures(shown, Plan({ ...WorkedCase, "panel-diagonal": "10in" }).solutions[0], { unitCentimetres: 100 });
    assert.equal(shown.lens_screen, "3.3500\u00a0m");
    await Close(page);
  });

  test("focal length and panel to screen give both answers, the enlarging one first", async () => {
    const options = { "panel-diagonal": "25.4", "focal-length": "31.5", "panel-screen": "370" };
    const page = await OpenPage(new URLSearchParams(options).toString());
    const solutions = Plan(options).solutions;
    assert.equal(solutions.length, 2);
    AssertSameFigures(await Results(page), solutions[0]);
    await page.click("#solution-2");
    AssertSameFigures(await Results(page), solutions[1]);
    assert.match(await page.evaluate(() => location.hash), /&solution=2$/);
    // Typed over, through values without an answer, the choice stays, as
    // in the window; a plan with one answer makes it the enlarging one again.
    await Type(page, "panel-screen", "371");
    AssertSameFigures(await Results(page), Plan({ ...options, "panel-screen": "371" }).solutions[1]);
    await Type(page, "panel-screen", "100");
    await Type(page, "panel-screen", "370");
    AssertSameFigures(await Results(page), solutions[1]);
    await Type(page, "focal-length", "");
    await Type(page, "lens-screen", "335");
    await Type(page, "focal-length", "31.5");
    await Type(page, "panel-screen", "370");
    AssertSameFigures(await Results(page), solutions[0]);
    await Close(page);
  });
});

describe("problems stay at their fields", () => {
  // Each link, the field that says what is wrong, and what it says.
  const cases = [
    ["an impossible pair", "panel-diagonal=25.4&focal-length=31.5&panel-screen=100", "panel_screen",
      "Panel to screen: is too short: with f = 31.50 cm the panel and the screen must be at least 4f = 126.00 cm apart (given: 100.00 cm)"],
    ["an unreadable number", "panel-diagonal=25.4&focal-length=3,1,5&lens-screen=3.35m", "focal_length",
      "Focal length: not a number"],
    ["an unknown unit", "panel-diagonal=25.4&focal-length=31.5&lens-screen=3.35yd", "lens_screen",
      "Lens to screen: unknown unit (use mm, cm, m, in, \" or Zoll)"],
    ["a value out of range", "panel-diagonal=25.4&focal-length=31.5&lens-screen=335&lamp-lumens=-5", "lamp_lumens",
      "Lamp: must be greater than zero (given: -5)"],
  ];
  for (const [name, fragment, key, message] of cases) {
    test(name, async () => {
      const page = await OpenPage(fragment);
      assert.equal(await page.$eval(`#message-${key}`, (item) => item.textContent), message);
      assert.equal(await page.$eval(`#field-${key}`, (item) => item.getAttribute("aria-invalid")), "true");
      // The rest of the link opened as it was.
      assert.equal(await page.$eval("#field-panel_diagonal", (item) => item.value), "25.4");
      await Close(page);
    });
  }
});

test("in German the words are the desktop's and the numbers take a comma", async () => {
  const page = await OpenPage("panel-diagonal=25.4&focal-length=31.5&panel-screen=100", { languages: ["de-DE", "de"] });
  assert.equal(await page.$eval("html", (item) => item.lang), "de");
  assert.equal(await page.$eval("label[for=field-focal_length]", (item) => item.textContent), "Brennweite");
  assert.equal(await page.$eval("#message-panel_screen", (item) => item.textContent),
    "Panel–Leinwand: ist zu kurz: Mit f = 31,50 cm müssen Panel und Leinwand mindestens 4f = 126,00 cm " +
    "auseinander sein (angegeben: 100,00 cm)");
  await Close(page);

  const worked = await OpenPage(new URLSearchParams(WorkedCase).toString(), { languages: ["de-DE", "de"] });
  AssertSameFigures(await Results(worked), Plan(WorkedCase).solutions[0], { mark: "," });
  // The switch turns the page to English.
  await worked.select("#language", "en");
  assert.equal(await worked.$eval("label[for=field-focal_length]", (item) => item.textContent), "Focal length");
  AssertSameFigures(await Results(worked), Plan(WorkedCase).solutions[0]);
  await Close(worked);
});

describe("plan files", () => {
  test("a plan saved in the page opens with the same figures", async () => {
    const folder = mkdtempSync(join(tmpdir(), "skarvel-web-"));
    const page = await OpenPage("panel-diagonal=25.4&focal-length=31.5&lens-screen=3.35m&unit=m&f-number=4");
    const shown = await Results(page);
    const session = await page.createCDPSession();
    await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
    await page.click("#save");
    let saved;
    for (let wait = 0; wait < 100 && !saved; ++wait) {
      saved = readdirSync(folder).find((name) => name.endsWith(".skarvelplan"));
      if (!saved) await new Promise((done) => setTimeout(done, 50));
    }
    assert.ok(saved, "the plan was downloaded");
    const plan = JSON.parse(readFileSync(join(folder, saved), "utf8"));
    assert.equal(plan.values.lens_screen_cm, 335);
    await Close(page);

    const opened = await OpenPage();
    const [chooser] = await Promise.all([opened.waitForFileChooser(), opened.click("#open")]);
    await chooser.accept([join(folder, saved)]);
    await opened.waitForFunction(() => document.querySelector("#field-f_number").value === "4");
    assert.deepEqual(await Results(opened), shown);
    assert.equal(await opened.$eval("#unit", (item) => item.value), "m");
    await Close(opened);
  });

  test("a damaged plan file is refused by name and the plan on the page stays", async () => {
    const folder = mkdtempSync(join(tmpdir(), "skarvel-web-"));
    const damaged = join(folder, "damaged.skarvelplan");
    writeFileSync(damaged, '{"format": "skarvel-plan", "version": 3, "values": ');
    const page = await OpenPage(new URLSearchParams(WorkedCase).toString());
    const shown = await Results(page);
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#open")]);
    await chooser.accept([damaged]);
    await page.waitForFunction(() => document.querySelector("#status").textContent !== "");
    assert.equal(await page.$eval("#status", (item) => item.textContent),
      "“damaged.skarvelplan” is incomplete: the file ends in the middle of the plan. It was not opened.");
    assert.deepEqual(await Results(page), shown);
    await Close(page);
  });
});

// Does what closes the help, and waits until its close event, which comes
// as a task after, has given the focus back.
async function Closing(page, action) {
  await page.evaluate(() => {
    window.helpClosed = new Promise((resolve) => document.getElementById("help-dialog")
      .addEventListener("close", () => setTimeout(resolve), { once: true }));
  });
  await action();
  await page.evaluate(() => window.helpClosed);
}

describe("the help and the About", () => {
  const version = readFileSync(join(root, "CMakeLists.txt"), "utf8").match(/project\(skarvel VERSION ([^ )]+)/)[1];
  // The dialog's lines as shown, and where the focus is.
  const Shown = (page) => page.evaluate(() => ({
    open: document.getElementById("help-dialog").open,
    lines: [...document.querySelectorAll("#help-text > *")].map((line) => line.textContent),
    focus: document.activeElement.id,
  }));

  test("open from their buttons by the keyboard and F1, and close with Escape back to the button", async () => {
    const page = await OpenPage();
    await page.focus("#help");
    await page.keyboard.press("Enter");
    const help = await Shown(page);
    assert.ok(help.open);
    assert.equal(help.focus, "close-help", "the focus is in the dialog");
    assert.equal(help.lines[0], "Planning with Skarvel Planer");
    for (const part of ["Two givens", "“3.5 m”", "Pin the lens", "The room", "Ctrl+Z undo", "“Export Table”"])
      assert.ok(help.lines.some((line) => line.includes(part)), part);
    // It names the page's buttons, not the window's menus and mnemonics.
    for (const part of ["File ›", "Edit ›", "underlined letter"])
      assert.ok(!help.lines.some((line) => line.includes(part)), part);
    await Closing(page, () => page.keyboard.press("Escape"));
    assert.deepEqual(await Shown(page), { ...help, open: false, focus: "help" });

    await page.click("#about");
    const about = await Shown(page);
    assert.equal(about.lines[0], `Skarvel Planer ${version}`);
    for (const part of ["GPL-3.0-or-later", "works offline", "paraxial",
      "A new plan holds: Aspect ratio\u00a04:3, Optics transmission\u00a050\u00a0%, Panel transmission\u00a06\u00a0%, " +
      "Lens transmission\u00a090\u00a0%, Screen gain\u00a01."])
      assert.ok(about.lines.some((line) => line.includes(part)), part);
    await Closing(page, () => page.keyboard.press("Escape"));
    assert.equal((await Shown(page)).focus, "about");

    await page.click("#field-focal_length");
    await page.keyboard.press("F1");
    assert.deepEqual((await Shown(page)).lines, help.lines);
    await Closing(page, () => page.click("#close-help"));
    assert.deepEqual(await Shown(page), { ...help, open: false, focus: "field-focal_length" });
    await Close(page);
  });

  test("in German every line is the desktop's German, the buttons too", async () => {
    const Lines = async (languages) => {
      const page = await OpenPage("", { languages });
      const buttons = await page.$$eval("header button", (items) => items.map((item) => item.textContent));
      const lines = [];
      for (const id of ["#help", "#about"]) {
        await page.click(id);
        lines.push(...(await Shown(page)).lines);
        await page.keyboard.press("Escape");
      }
      await Close(page);
      return { buttons, lines };
    };
    const english = await Lines(["en"]);
    const german = await Lines(["de-DE", "de"]);
    assert.deepEqual(german.buttons.slice(0, 2), ["Rückgängig", "Wiederholen"]);
    assert.deepEqual(german.buttons.slice(-2), ["Hilfe zum Planer", "Über Skarvel Planer"]);
    assert.equal(german.lines.length, english.lines.length);
    // The About's title, the name and the version, is the same in both.
    const same = german.lines.filter((line, at) => line === english.lines[at]);
    assert.deepEqual(same, [`Skarvel Planer ${version}`]);
    assert.ok(german.lines.includes("Zwei Vorgaben"));
    assert.ok(german.lines.some((line) => line.includes("Optik-Transmission\u00a050\u00a0%")));
  });
});

describe("the page for everyone", () => {
  for (const [name, languages] of [["English", ["en"]], ["German", ["de"]]]) {
    test(`axe finds no violation, in ${name}, with a problem shown, and with the help and the About open`, async () => {
      const page = await OpenPage("panel-diagonal=25.4&focal-length=31.5&panel-screen=370&lamp-lumens=x", { languages });
      await page.addScriptTag({ content: axeSource });
      const Violations = async () => (await page.evaluate(() => axe.run(document))).violations
        .map((violation) => `${violation.id}: ${violation.help}`);
      assert.deepEqual(await Violations(), []);
      for (const id of ["#help", "#about"]) {
        await page.click(id);
        assert.deepEqual(await Violations(), [], id);
        await page.keyboard.press("Escape");
      }
      await Close(page);
    });
  }

  test("a phone in portrait shows the results first and does not scroll sideways", async () => {
    const page = await OpenPage(new URLSearchParams(WorkedCase).toString(), { width: 390, height: 844 });
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 390), "no sideways scrolling");
    const [results, form] = await page.evaluate(() =>
      ["#results", "#form"].map((selector) => document.querySelector(selector).getBoundingClientRect().top));
    assert.ok(results < form, "the results stand above the form");
    const small = await page.$$eval("button, input:not([type=radio]), select",
      (items) => items.filter((item) => item.offsetParent && item.getBoundingClientRect().height < 44).map((item) => item.id));
    assert.deepEqual(small, [], "touch targets are at least 44 px high");
    // The plan's actions fold under the menu, which opens them and closes
    // once one is chosen.
    const shown = () => page.$eval("#help", (button) => button.getBoundingClientRect().height > 0);
    assert.equal(await shown(), false, "the actions are folded");
    await page.click("#actions-toggle");
    assert.equal(await page.$eval("#actions-toggle", (toggle) => toggle.getAttribute("aria-expanded")), "true");
    assert.equal(await shown(), true, "the menu opens them");
    // The help fits the phone and closes by a button large enough.
    await page.click("#help");
    assert.equal(await page.$eval("#actions-toggle", (toggle) => toggle.getAttribute("aria-expanded")), "false");
    const [dialog, close] = await page.evaluate(() =>
      ["#help-dialog", "#close-help"].map((selector) => document.querySelector(selector).getBoundingClientRect().toJSON()));
    assert.ok(dialog.left >= 0 && dialog.right <= 390, `the help stands on the screen: ${JSON.stringify(dialog)}`);
    assert.ok(close.height >= 44 && close.width >= 44, "the help's Close is a touch target");
    await Closing(page, () => page.click("#close-help"));
    assert.equal(await page.evaluate(() => document.activeElement.id), "actions-toggle", "the focus back at the menu");
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 390), "no sideways scrolling");
    await Close(page);
  });

  test("on a desktop the results stay in sight beside the form's last field while it is typed into", async () => {
    const page = await OpenPage(new URLSearchParams(WorkedCase).toString(), { width: 1280, height: 800 });
    await Type(page, "panel-contrast", "800");
    const [contrast, results] = await page.evaluate(() => ["#field-panel_contrast", "#result-focal_length"]
      .map((selector) => document.querySelector(selector).getBoundingClientRect().toJSON()));
    assert.ok(contrast.bottom <= 800, "the last field is on the screen");
    assert.ok(results.top >= 0 && results.bottom <= 800, `the first result too: ${JSON.stringify(results)}`);
    await Close(page);
  });

  test("screenshots", { skip: !shots }, async () => {
    for (const [name, languages] of [["en", ["en"]], ["de", ["de"]]]) {
      for (const [width, height] of [[1280, 800], [390, 844]]) {
        const page = await OpenPage(new URLSearchParams(WorkedCase).toString(), { languages, width, height });
        await page.screenshot({ path: join(shots, `page-${name}-${width}.png`), fullPage: true });
        await page.click("#help");
        await page.screenshot({ path: join(shots, `page-${name}-${width}-help.png`) });
        await page.keyboard.press("Escape");
        await page.click("#about");
        await page.screenshot({ path: join(shots, `page-${name}-${width}-about.png`) });
        await Close(page);
      }
    }
  });
});
