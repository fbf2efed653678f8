// Three things the page does as the window does: the guide to measuring a
// lens fills the lens's fields with the command's figures; "Save as part…"
// downloads a parts file that the command reads back to the same plan; and
// the chart's read-out says the command's figures at the distance it shows.
// axe finds no fault with the dialogs open; screenshots when asked for.
//
// The command reads the downloaded parts file from XDG_DATA_HOME, a folder
// of this test's own, and nothing else (XDG_DATA_DIRS an empty folder).
// SKARVEL_WEB_SHOTS names a folder for screenshots.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { Close, Command, FiguresFaults, LaunchBrowser, NewTab, Open, Results } from "./page_driver.mjs";

const shots = process.env.SKARVEL_WEB_SHOTS;
const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

const data = mkdtempSync(join(tmpdir(), "skarvel-guide-parts-"));
const downloads = join(data, "downloads");
mkdirSync(downloads);
mkdirSync(join(data, "share"));
mkdirSync(join(data, "home/skarvel"), { recursive: true });
process.env.XDG_DATA_DIRS = join(data, "share");
process.env.XDG_DATA_HOME = join(data, "home");

// A measured lens, and the set-up beside it.
const Measured = { lens_panel_focus: "28", lens_screen_focus: "30", lens_lamp_distance: "200", lens_lamp_picture: "34",
  lens_length: "6" };
const MeasuredOptions = { "lens-panel-focus": "28cm", "lens-screen-focus": "30cm", "lens-measured": "200cm:34cm",
  "lens-length": "6cm" };
const SetUp = "panel-diagonal=30&lens-screen=300";

let browser;
before(async () => {
  browser = await LaunchBrowser();
  const session = await browser.target().createCDPSession();
  await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
});
after(async () => {
  await browser?.close();
});

async function Axe(page) {
  await page.addScriptTag({ content: axeSource });
  const result = await page.evaluate(() => axe.run(document));
  assert.deepEqual(result.violations.map((violation) => `${violation.id}: ${violation.help}`), []);
}

// The file the page downloaded under the name, once the browser has written it.
async function Downloaded(name) {
  const path = join(downloads, name);
  for (let tries = 0; tries < 100 && !existsSync(path); ++tries) await new Promise((done) => setTimeout(done, 50));
  return readFileSync(path, "utf8");
}

// Waits a moment for the focus to come to the element of that id, as a
// dialog's close event gives it back a task after the key that closed it.
async function FocusOn(page, id) {
  await page.waitForFunction((wanted) => document.activeElement?.id === wanted, { timeout: 3000 }, id)
    .catch(async () => assert.fail(`the focus is on "${await page.evaluate(() => document.activeElement?.id)}", not "${id}"`));
}

test("the guide shows with a measured lens and fills its fields, which give the command's figures", async () => {
  const page = await NewTab(browser);
  await Open(page, SetUp);
  assert.equal(await page.$eval("#open-guide", (button) => button.closest(".row").hidden), true,
    "no guide beside a thin lens");
  await page.select("#lens-description", "measured");
  await page.focus("#open-guide");
  await page.keyboard.press("Enter");
  const opened = await page.evaluate(() => {
    const dialog = document.getElementById("measuring-guide");
    return { open: dialog.open, modal: dialog.matches(":modal"),
      name: document.getElementById(dialog.getAttribute("aria-labelledby")).textContent,
      focused: document.activeElement.id, labels: [...dialog.querySelectorAll("label")].map((label) => label.textContent) };
  });
  assert.deepEqual(opened, { open: true, modal: false, name: "Measuring the Lens", focused: "guide-lens_panel_focus",
    labels: ["pf, panel-side focus", "sf, screen-side focus", "X, lamp to screen-side glass",
      "Y, panel-side glass to the lamp's picture", "Lens length, glass to glass"] });
  // Typed as a user does: each field, Tab to the next.
  for (const text of Object.values(Measured)) {
    await page.keyboard.type(text);
    await page.keyboard.press("Tab");
  }
  assert.equal(await page.evaluate(() => document.activeElement.id), "guide-fill");
  await page.keyboard.press("Enter");
  for (const [key, text] of Object.entries(Measured))
    assert.equal(await page.$eval("#field-" + key, (input) => input.value), text, key);
  const answer = Command({ ...MeasuredOptions, "lens-screen": "300cm", "panel-diagonal": "30cm" });
  assert.equal(answer.status, 0, answer.err);
  const shown = await Results(page);
  assert.ok("focal_length" in shown && "panel_lens" in shown);
  assert.deepEqual(FiguresFaults(shown, answer.json.solutions[0]), []);
  // The chart's read-out with the measured lens is the command's too.
  await page.$eval("#chart", (svg) => svg.focus());
  await page.keyboard.press("ArrowLeft");
  AssertCommandAt(ReadoutNumbers(await page.$eval("#chart-readout", (label) => label.textContent)),
    { ...MeasuredOptions, "panel-diagonal": "30cm" });
  await page.focus("#guide-lens_panel_focus");
  // The guide stays open beside the form until Escape, which gives the focus back.
  assert.equal(await page.$eval("#measuring-guide", (dialog) => dialog.open), true);
  await Axe(page);
  await page.focus("#guide-lens_length");
  await page.keyboard.press("Escape");
  // The close event, which gives the focus back, comes as a task after the key.
  await FocusOn(page, "open-guide");
  assert.equal(await page.$eval("#measuring-guide", (dialog) => dialog.open), false);
  await Close(page);
});

test("the guide's sketches keep the window's geometry, and its words are the window's German", async () => {
  const page = await NewTab(browser, { languages: ["de-DE", "de"] });
  await Open(page, SetUp + "&lens-description=measured");
  await page.click("#open-guide");
  const drawn = await page.evaluate(() => {
    const svg = document.getElementById("guide-drawing");
    return [1, 2, 3].map((step) => {
      const group = svg.querySelector(`[data-step="${step}"]`);
      const lens = group.querySelector(".lens");
      const card = group.querySelector(".card").getAttribute("points").split(" ")[0].split(",").map(parseFloat);
      return { lensLeft: parseFloat(lens.getAttribute("x")), lensWidth: parseFloat(lens.getAttribute("width")),
        lensHeight: parseFloat(lens.getAttribute("height")), card: card[0],
        names: [...group.querySelectorAll(".distance text")].map((text) => text.textContent),
        title: [...group.querySelectorAll(".title")].map((text) => text.textContent).join(" ") };
    });
  });
  for (const step of drawn) {
    // The window's barrel: 2 × 0.12 of the sketch's height wide, half of it high.
    assert.ok(Math.abs(step.lensWidth / step.lensHeight - 0.48) < 0.01, JSON.stringify(step));
  }
  // The sun's card before the panel-side glass, then behind the screen-side
  // glass; the lamp's picture at the panel's end.
  assert.ok(drawn[0].card < drawn[0].lensLeft);
  assert.ok(drawn[1].card > drawn[1].lensLeft + drawn[1].lensWidth);
  assert.ok(drawn[2].card < drawn[2].lensLeft);
  assert.deepEqual(drawn.map((step) => step.names), [["pf"], ["sf"], ["X", "Y"]]);
  assert.equal(drawn[0].title, "1. Sonne von der Leinwandseite");
  const words = await page.evaluate(() => [document.getElementById("guide-title").textContent,
    document.getElementById("guide-fill").textContent, document.getElementById("guide-steps").textContent]);
  assert.equal(words[0], "Das Objektiv vermessen");
  assert.equal(words[1], "In die Objektivfelder übernehmen");
  assert.match(words[2], /^Halten Sie in der Sonne eine Karte/);
  await Close(page);
});

test("Save as part downloads the parts file, offers the part at once, and the command reads it to the same plan",
  async () => {
    const page = await NewTab(browser);
    await Open(page, SetUp + "&focal-length=31.5&f-number=4");
    const shown = await Results(page);
    await page.click("#save-part-lens");
    assert.equal(await page.$eval("#save-part", (dialog) => dialog.matches(":modal")), true);
    assert.equal(await page.evaluate(() => document.activeElement.id), "save-part-name");
    // An empty name is refused in the dialog, which stays open.
    await page.keyboard.type("   ");
    await page.keyboard.press("Enter");
    assert.deepEqual(await page.evaluate(() => [document.getElementById("save-part").open,
      document.getElementById("save-part-message").textContent,
      document.getElementById("save-part-name").getAttribute("aria-invalid")]), [true, "The part needs a name.", "true"]);
    await Axe(page);
    // Blanks and a tab in a name become one blank, as the window keeps it.
    await page.$eval("#save-part-name", (input) => { input.value = " my\tlens  "; });
    await page.click("#save-part-save");
    const text = await Downloaded("parts");
    assert.match(text, /^\[lens\]\nname = my lens\nsource = assumed\n/);
    assert.deepEqual(await page.evaluate(() => [document.getElementById("save-part").open, document.activeElement.id,
      [...document.querySelectorAll("#part-lens option")].some((option) => option.value === "my lens")]),
    [false, "save-part-lens", true]);
    copyFileSync(join(downloads, "parts"), join(data, "home/skarvel/parts"));
    const answer = Command({ lens: "my lens", "lens-screen": "300cm", "panel-diagonal": "30cm" });
    assert.equal(answer.status, 0, answer.err);
    assert.deepEqual(FiguresFaults(shown, answer.json.solutions[0]), []);
    await Close(page);
  });

test("a part saved into an opened parts file keeps the file's parts; a damaged file is refused in the window's words",
  async () => {
    const own = join(data, "own.parts");
    writeFileSync(own, "# my parts\n[panel]\nname = old-panel\nsource = assumed\npanel-diagonal = 20in\n");
    const page = await NewTab(browser);
    await Open(page, "panel-diagonal=38&panel-aspect=16:10&panel-resolution=1280x800&" +
      "lens-screen=300&focal-length=31.5");
    const shown = await Results(page);
    await (await page.$("#open-parts-file")).uploadFile(own);
    await page.waitForSelector("#part-panel option[value=old-panel]");
    await page.click("#save-part-panel");
    await page.keyboard.type("new-panel");
    await page.keyboard.press("Enter");
    const text = await Downloaded("own.parts");
    assert.ok(text.startsWith("# my parts\n[panel]\nname = old-panel\n"), text);
    assert.match(await page.$eval("#status", (status) => status.textContent), /^new-panel is saved in the parts file own\.parts/);
    writeFileSync(join(data, "home/skarvel/parts"), text);
    for (const [name, diagonal] of [["new-panel", undefined], ["old-panel", "50.8cm"]]) {
      const answer = Command({ panel: name, "lens-screen": "300cm", "focal-length": "31.5cm" });
      assert.equal(answer.status, 0, answer.err);
      if (diagonal) assert.equal(answer.json.solutions[0].picture_diagonal_cm > 0, true);
      else assert.deepEqual(FiguresFaults(shown, answer.json.solutions[0]), []);
    }

    const damaged = join(data, "damaged.parts");
    writeFileSync(damaged, "[panel]\nname = other\nsource = guessed\n");
    await (await page.$("#open-parts-file")).uploadFile(damaged);
    await page.waitForFunction(() => document.getElementById("status").textContent.includes("damaged.parts"));
    await page.click("#save-part-panel");
    await page.keyboard.type("third");
    await page.keyboard.press("Enter");
    assert.equal(await page.$eval("#save-part-message", (message) => message.textContent),
      "Your parts file damaged.parts is damaged at line 3. The part is not saved, so that nothing of the file is " +
      "lost: mend the line first.");
    await page.keyboard.press("Escape");
    await FocusOn(page, "save-part-panel");
    assert.equal(await page.$eval("#save-part", (dialog) => dialog.open), false);
    await Close(page);
  });

// The read-out's text, "b = 312.50 cm: D = 262.13 cm, g = 35.10 cm", as numbers.
function ReadoutNumbers(text) {
  const match = text.replace(/\u00a0/g, " ").match(/^b = ([\d.]+) cm: ([DM]) = ([\d.]+)(?: cm)?, g = ([\d.]+) cm$/);
  assert.ok(match, text);
  return { b: match[1], name: match[2], size: match[3], g: match[4] };
}
function AssertCommandAt(readout, options) {
  const answer = Command({ ...options, "lens-screen": readout.b + "cm" });
  assert.equal(answer.status, 0, answer.err);
  const solution = answer.json.solutions[0];
  const size = readout.name === "D" ? solution.picture_diagonal_cm : solution.magnification;
  assert.equal(readout.size, size.toFixed(2), JSON.stringify(readout));
  assert.equal(readout.g, solution.panel_lens_cm.toFixed(2), JSON.stringify(readout));
}

test("the chart's read-out under the pointer and by the keys says the command's figures at its distance", async () => {
  const page = await NewTab(browser);
  const options = { "panel-diagonal": "30cm", "focal-length": "31.5cm", "f-number": "4" };
  await Open(page, "panel-diagonal=30&lens-screen=300&focal-length=31.5&f-number=4");
  const plot = await page.$eval("#chart .frame", (frame) => {
    frame.scrollIntoView({ block: "center" });
    const box = frame.getBoundingClientRect();
    return { left: box.left, top: box.top, width: box.width, height: box.height };
  });
  for (const share of [0.2, 0.55, 0.9]) {
    await page.mouse.move(plot.left + share * plot.width, plot.top + plot.height / 2);
    const shown = await page.$eval("#chart-readout", (label) => [label.hidden, label.textContent, label.getAttribute("role")]);
    assert.equal(shown[0], false);
    assert.equal(shown[2], "status");
    AssertCommandAt(ReadoutNumbers(shown[1]), options);
    assert.equal(await page.$$eval('#chart [data-part="readout"] circle', (marks) => marks.length), 2);
  }
  // Outside the plot it goes, as the window's does.
  await page.mouse.move(plot.left - 30, plot.top - 30);
  assert.equal(await page.$eval("#chart-readout", (label) => label.hidden), true);
  await page.mouse.move(2, 2);

  // The keyboard: the chart takes the focus, the plan's distance first, the
  // arrow keys move it.
  assert.equal(await page.$eval("#chart", (svg) => svg.tabIndex), 0, "the chart takes the focus");
  await page.$eval("#chart", (svg) => svg.focus());
  const first = ReadoutNumbers(await page.$eval("#chart-readout", (label) => label.textContent));
  assert.equal(first.b, "300.00");
  AssertCommandAt(first, options);
  for (let press = 0; press < 3; ++press) await page.keyboard.press("ArrowRight");
  const moved = ReadoutNumbers(await page.$eval("#chart-readout", (label) => label.textContent));
  assert.ok(parseFloat(moved.b) > 300, moved.b);
  AssertCommandAt(moved, options);
  await page.keyboard.press("Home");
  AssertCommandAt(ReadoutNumbers(await page.$eval("#chart-readout", (label) => label.textContent)), options);
  await Axe(page);
  await Close(page);
});

test("without the panel the read-out says the magnification, in German too, and a tap shows it on a phone", async () => {
  const page = await NewTab(browser, { width: 390, height: 844, languages: ["de-DE", "de"] });
  await page.emulate({ viewport: { width: 390, height: 844, hasTouch: true, isMobile: true },
    userAgent: await browser.userAgent() });
  await Open(page, "lens-screen=300&focal-length=31.5");
  const plot = await page.$eval("#chart .frame", (frame) => {
    frame.scrollIntoView();
    const box = frame.getBoundingClientRect();
    return { left: box.left, top: box.top, width: box.width, height: box.height };
  });
  await page.touchscreen.tap(plot.left + 0.6 * plot.width, plot.top + plot.height / 2);
  const text = await page.$eval("#chart-readout", (label) => label.textContent);
  const match = text.replace(/\u00a0/g, " ").match(/^b = ([\d,]+) cm: V = ([\d,]+), g = ([\d,]+) cm$/);
  assert.ok(match, text);
  const [b, size, g] = match.slice(1).map((number) => number.replace(",", "."));
  AssertCommandAt({ b, name: "M", size, g }, { "focal-length": "31.5cm" });
  await Close(page);
});

test("axe finds no violation with the guide and the save dialog open, and screenshots at desktop and phone width",
  async () => {
    for (const [width, height] of [[1280, 800], [390, 844]]) {
      for (const languages of [["en"], ["de"]]) {
        const page = await NewTab(browser, { width, height, languages });
        await Open(page, SetUp + "&lens-description=measured&f-number=4");
        await page.click("#open-guide");
        for (const [key, text] of Object.entries(Measured)) await page.type("#guide-" + key, text);
        await Axe(page);
        const wide = await page.evaluate((most) => document.documentElement.scrollWidth <= most, width);
        assert.ok(wide, "no sideways scrolling with the guide open");
        if (width < 500) {
          const small = await page.$$eval("#measuring-guide button, #measuring-guide input", (controls) =>
            controls.filter((control) => control.getBoundingClientRect().height < 44).map((control) => control.id));
          assert.deepEqual(small, [], "touch targets 44 px high at least");
        }
        if (shots) await page.screenshot({ path: join(shots, `guide-${languages[0]}-${width}.png`) });
        await page.click("#guide-fill");
        await page.keyboard.press("Escape");

        await Open(page, SetUp + "&focal-length=31.5&f-number=4&room=250..450");

        const box = await page.$eval("#chart .frame", (frame) => {
          frame.scrollIntoView({ block: "center" });
          const rect = frame.getBoundingClientRect();
          return { x: rect.left + rect.width * 0.7, y: rect.top + rect.height * 0.4 };
        });
        await page.mouse.move(box.x, box.y);
        assert.equal(await page.$eval("#chart-readout", (label) => label.hidden), false);
        assert.ok(await page.evaluate((most) => document.documentElement.scrollWidth <= most, width),
          "no sideways scrolling with the read-out");
        if (shots) await page.screenshot({ path: join(shots, `readout-${languages[0]}-${width}.png`) });

        await page.$eval("#save-part-lens", (button) => button.scrollIntoView({ block: "center" }));
        await page.click("#save-part-lens");
        await page.keyboard.press("Enter");
        await Axe(page);
        assert.ok(await page.evaluate((most) => document.documentElement.scrollWidth <= most, width),
          "no sideways scrolling with the save dialog");
        if (shots) await page.screenshot({ path: join(shots, `save-part-${languages[0]}-${width}.png`) });
        await page.keyboard.press("Escape");
        await Close(page);
      }
    }
  });
