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
import { dirname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { createRequire } from "node:module";
import puppeteer from "puppeteer-core";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const pagePath = process.env.SKARVEL_PAGE ?? join(root, "build/web/skarvel-planer.html");
const command = process.env.SKARVEL_PLAN ?? join(root, "build/test/planner/command/skarvel-plan");
const shots = process.env.SKARVEL_WEB_SHOTS;
const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const pageUrl = pathToFileURL(pagePath).href;

const WorkedCase = { "panel-diagonal": "25.4", "focal-length": "31.5", "lens-screen": "335" };

let browser;
before(async () => {
  browser = await puppeteer.launch({
    executablePath: process.env.SKARVEL_CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    // Root has no sandbox to give up; the page comes from this build.
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run"],
  });
});
after(async () => {
  await browser?.close();
});

// A page opened from disk with the fragment, in the browser's language;
// refused requests are kept to show that nothing was fetched.
async function OpenPage(fragment = "", { languages = ["en-GB", "en"], width = 1280, height = 800 } = {}) {
  const page = await browser.newPage();
  page.refused = [];
  page.errors = [];
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    const url = request.url();
    if (url.startsWith(pageUrl.split("#")[0]) || url.startsWith("data:") || url.startsWith("blob:"))
      request.continue();
    else {
      page.refused.push(url);
      request.abort();
    }
  });
  page.on("pageerror", (error) => page.errors.push(String(error)));
  await page.evaluateOnNewDocument((list) => {
    Object.defineProperty(navigator, "languages", { get: () => list });
    Object.defineProperty(navigator, "language", { get: () => list[0] });
  }, languages);
  await page.setViewport({ width, height });
  await page.goto(pageUrl + (fragment ? "#" + fragment : ""));
  await page.waitForSelector("body[data-ready=true]");
  return page;
}

async function Close(page) {
  assert.deepEqual(page.refused, [], "the page fetched nothing");
  assert.deepEqual(page.errors, [], "the page ran without errors");
  await page.close();
}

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

// The page's results by their keys: each value as the text it shows.
async function Results(page) {
  return page.$$eval("#results dd", (items) => Object.fromEntries(items.map((item) => [item.id.slice(7), item.textContent])));
}

// Where each result comes from in the command's JSON, and how the page shows it.
const Sources = {
  focal_length: ["focal_length_cm", 1],
  panel_lens: ["panel_lens_cm", 1],
  lens_screen: ["lens_screen_cm", 1],
  panel_screen: ["panel_screen_cm", 1],
  magnification: ["magnification", 1],
  picture_diagonal: ["picture_diagonal_cm", 1],
  picture_width: ["picture_width_cm", 1],
  picture_height: ["picture_height_cm", 1],
  throw_ratio: ["throw_ratio", 1],
  panel_glass: ["panel_glass_cm", 1],
  glass_screen: ["glass_screen_cm", 1],
  corner_falloff: ["corner_falloff", 100],
  field_fresnel_focal_length_cm: ["field_fresnel_focal_length_cm", 1],
  width_fills_30_degrees_cm: ["seating.width_fills_30_degrees_cm", 1],
  width_fills_40_degrees_cm: ["seating.width_fills_40_degrees_cm", 1],
};

// Every figure shown equals the command's to the last digit shown: the
// command's value lies within half a unit of that digit of the shown one.
function AssertSameFigures(shown, solution, { mark = ".", unitCentimetres = 1 } = {}) {
  const keys = Object.keys(shown);
  assert.ok(keys.length >= 13, `the page shows its figures (${keys.join(", ")})`);
  for (const key of keys) {
    assert.ok(Sources[key], `a known figure: ${key}`);
    const [path, scale] = Sources[key];
    const value = path.split(".").reduce((object, name) => object[name], solution);
    const number = shown[key].match(/^-?\d+(?:[.,]\d+)?/)[0];
    assert.ok(!number.includes(mark === "." ? "," : "."), `${key} is written with "${mark}": ${shown[key]}`);
    const decimals = number.includes(mark) ? number.length - number.indexOf(mark) - 1 : 0;
    const lengthScale = path.endsWith("_cm") ? 1 / unitCentimetres : 1;
    const expected = value * scale * lengthScale;
    const difference = Math.abs(Number(number.replace(",", ".")) - expected);
    assert.ok(difference <= 0.5 * 10 ** -decimals * (1 + 1e-9),
      `${key}: the page shows ${shown[key]}, the command gives ${expected}`);
  }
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

describe("the page for everyone", () => {
  for (const [name, languages] of [["English", ["en"]], ["German", ["de"]]]) {
    test(`axe finds no violation, in ${name}, with a problem shown`, async () => {
      const page = await OpenPage("panel-diagonal=25.4&focal-length=31.5&panel-screen=370&lamp-lumens=x", { languages });
      await page.addScriptTag({ content: axeSource });
      const result = await page.evaluate(() => axe.run(document));
      assert.deepEqual(result.violations.map((violation) => `${violation.id}: ${violation.help}`), []);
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
    await Close(page);
  });

  test("screenshots", { skip: !shots }, async () => {
    for (const [name, languages] of [["en", ["en"]], ["de", ["de"]]]) {
      for (const [width, height] of [[1280, 800], [390, 844]]) {
        const page = await OpenPage(new URLSearchParams(WorkedCase).toString(), { languages, width, height });
        await page.screenshot({ path: join(shots, `page-${name}-${width}.png`), fullPage: true });
        await Close(page);
      }
    }
  });
});
