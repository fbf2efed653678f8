// Links as the command takes its options: every value of a pair kept, plain
// lengths in centimetres whatever the page's unit, and a link the page
// writes reopening the same fields and figures, which are also the
// command's for the link's options.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { Close, Command, FiguresFaults, LaunchBrowser, NewTab, Open, Random, Results, ShippedPartsOnly } from "./page_driver.mjs";

ShippedPartsOnly();

const UnitCentimetres = { cm: 1, mm: 0.1, m: 100, in: 2.54 };

let browser;
before(async () => {
  browser = await LaunchBrowser();
});
after(async () => {
  await browser?.close();
});

// Every field's text as the form shows it, by its key.
async function Fields(page) {
  return page.$$eval("#form [id^=field-]", (items) =>
    Object.fromEntries(items.map((item) => [item.id.slice("field-".length), item.value])));
}

// The keys of the page's own, beside the command's options: the units it
// shows, the answer chosen, the pin, the lens's description and the givens.
const PageKeys = ["unit", "panel-unit", "solution", "pin", "lens-description", "givens"];

// The link's options for the command: every other key, none of them empty;
// a prescription's surfaces go to the command as the file it reads.
function OptionsOf(fragment) {
  const options = {};
  for (const [name, value] of new URLSearchParams(fragment)) {
    assert.notEqual(value, "", `the key ${name} holds a value: #${fragment}`);
    if (name === "prescription") {
      const path = join(mkdtempSync(join(tmpdir(), "skarvel-web-")), "lens.txt");
      writeFileSync(path, value.split(";").map((surface) => surface.split(":").join(" ")).join("\n") + "\n");
      options["lens-prescription"] = path;
    } else if (!PageKeys.includes(name)) {
      options[name] = value;
    }
  }
  return options;
}

// Which fields are given: each lock and whether it is pressed.
function Locks(page) {
  return page.$$eval("#form .lock", (locks) => locks.map((lock) => `${lock.id}:${lock.getAttribute("aria-pressed")}`));
}

// The page's link reopened in a fresh tab shows the same fields and
// figures, and the command given the link's options the same figures.
async function AssertLinkKeepsPlan(page, fresh, what) {
  const fragment = await page.evaluate(() => location.hash.slice(1));
  const fields = await Fields(page);
  const shown = await Results(page);
  const locks = await Locks(page);
  await Open(fresh, fragment);
  assert.deepEqual(await Fields(fresh), fields, `${what} reopens its fields: #${fragment}`);
  assert.deepEqual(await Locks(fresh), locks, `${what} reopens its givens: #${fragment}`);
  assert.deepEqual(await Results(fresh), shown, `${what} reopens its figures: #${fragment}`);
  const unit = new URLSearchParams(fragment).get("unit") ?? "cm";
  const solution = Number(new URLSearchParams(fragment).get("solution") ?? 1) - 1;
  const answer = Command(OptionsOf(fragment));
  if (answer.status === 0) {
    assert.deepEqual(FiguresFaults(shown, answer.json.solutions[solution], { unitCentimetres: UnitCentimetres[unit] }),
      [], `${what}: the command's figures: #${fragment}`);
  } else {
    assert.equal(answer.status, 1, `${what}: the command refuses the values only: ${answer.err}`);
    assert.deepEqual(shown, {}, `${what} shows no figures without a solution: #${fragment}`);
  }
  return { fragment, solved: answer.status === 0 };
}

// Links as the command takes their values, the fields' texts they open, and
// the pairs the link the page writes keeps in their own form.
const cases = [
  ["a measured lens and a panel shift",
    "panel-diagonal=25.4&lens-screen=335&lens-measured=40:300&lens-panel-focus=30&lens-screen-focus=31" +
    "&panel-shift=0.5:2&lens-image-circle=40",
    { lens_lamp_distance: "40", lens_lamp_picture: "300", panel_shift_x: "0.5", panel_shift_y: "2" },
    ["lens-measured=40:300", "panel-shift=0.5:2"]],
  ["a plain length in centimetres in a page in metres",
    "panel-diagonal=25.4&focal-length=31.5&lens-screen=3.35m&unit=m",
    { focal_length: "31.5cm", lens_screen: "3.35" }, ["focal-length=31.5cm", "lens-screen=3.35m"]],
  ["plain lengths of the pairs in centimetres in a page in metres",
    "panel-diagonal=25.4&lens-screen=3.35m&lens-measured=40:3m&lens-panel-focus=30&lens-screen-focus=31" +
    "&panel-shift=1mm:2&unit=m",
    { lens_lamp_distance: "40cm", lens_lamp_picture: "3", panel_shift_x: "1mm", panel_shift_y: "2cm" },
    ["lens-measured=40cm:3m", "panel-shift=1mm:2cm"]],
  ["a room, a resolution and a share as the command takes them, in millimetres",
    "panel-diagonal=25.4&focal-length=315mm&lens-screen=335&room=300..4m&panel-resolution=1920x1080" +
    "&optics-transmission=0.8&lamp-watts=150&unit=mm",
    { focal_length: "315", lens_screen: "335cm", room_near: "300cm", room_far: "4m", panel_columns: "1920",
      panel_rows: "1080", optics_transmission: "80", lamp_watts: "150" },
    ["room=300cm..4m", "panel-resolution=1920x1080", "optics-transmission=80%25"]],
];
for (const [name, fragment, texts, written] of cases) {
  test(`a link with ${name} opens as the command reads it and the page's link keeps it`, async () => {
    const page = await NewTab(browser);
    const fresh = await NewTab(browser);
    await Open(page, fragment);
    const fields = await Fields(page);
    for (const [key, text] of Object.entries(texts)) assert.equal(fields[key], text, `${key} of #${fragment}`);
    const unit = new URLSearchParams(fragment).get("unit") ?? "cm";
    const answer = Command(OptionsOf(fragment));
    assert.equal(answer.status, 0, answer.err);
    assert.deepEqual(FiguresFaults(await Results(page), answer.json.solutions[0],
      { unitCentimetres: UnitCentimetres[unit] }), []);
    const { fragment: link } = await AssertLinkKeepsPlan(page, fresh, name);
    for (const part of written) assert.ok(link.split("&").includes(part), `${part} in #${link}`);
    await Close(page);
    await Close(fresh);
  });
}

test("a length typed with its unit shows no second one, and the lamp's power shows its watts", async () => {
  const page = await NewTab(browser);
  await Open(page, "panel-diagonal=25.4&focal-length=0.315m&lens-screen=3.35m&lens-length=5mm&lamp-watts=100" +
    "&mirror=50:45&mirror=0.8m:45&unit=m");
  const beside = (key) => page.$eval(`#field-${key} + .unit`, (item) => item.textContent);
  assert.equal(await beside("lens_length"), "");
  assert.equal(await beside("focal_length"), "m");
  // A mirror's plain distance is in centimetres, one in the page's unit its number.
  assert.equal(await page.$eval("#mirror-1-0", (item) => item.value), "50cm");
  assert.equal(await page.$eval("#mirror-2-0", (item) => item.value), "0.8");
  assert.equal(await beside("lamp_watts"), "W");
  const printed = await page.$$eval("#inputs dt", (terms) =>
    Object.fromEntries(terms.map((term) => [term.textContent, term.nextElementSibling.textContent])));
  assert.equal(printed["Lens length"], "5mm");
  assert.equal(printed["Lamp power"], "100\u00a0W");
  assert.equal((await Results(page)).length_cm, "0.0050\u00a0m");
  await Close(page);
});

// A plan as a person types it into the page: the unit first, then the
// panel, two set-up values of a thin-lens set-up or a measured lens and one,
// and some of the rest; four significant digits, some lengths with a unit
// (not the page's own: the link reopens that as the plain number).
const Units = Object.keys(UnitCentimetres);
function RandomTyping(random) {
  const pick = (list) => list[Math.floor(random() * list.length)];
  const unit = pick(Units);
  const other = unit === "mm" ? "in" : "mm";
  const inUnit = (centimetres, name) => String(Number((centimetres / UnitCentimetres[name]).toPrecision(4)));
  const typed = (centimetres) => random() < 0.2 ? inUnit(centimetres, other) + other : inUnit(centimetres, unit);
  const texts = [["panel_diagonal", String(Number((5 + random() * 35).toPrecision(3)))],
    ["panel_aspect", pick(["4:3", "16:9", "16:10"])]];
  const f = 5 + random() * 60;
  const b = f * (1.5 + random() * 30);
  const g = 1 / (1 / f - 1 / b);
  if (random() < 0.3) {
    texts.push(["lens_panel_focus", typed(f * 0.9)], ["lens_screen_focus", typed(f * 0.95)],
      ["lens_lamp_distance", typed(f * (1.5 + random()))], ["lens_lamp_picture", typed(b * (0.5 + random()))],
      ["lens_screen", typed(b)]);
  } else {
    const lengths = { focal_length: f, panel_lens: g, lens_screen: b, panel_screen: g + b };
    const first = pick(Object.keys(lengths));
    const second = pick(Object.keys(lengths).filter((key) => key !== first));
    texts.push([first, typed(lengths[first])], [second, typed(lengths[second])]);
  }
  if (random() < 0.4) texts.push(["panel_shift_x", typed(random() * 2)], ["panel_shift_y", typed(random() * 3)]);
  if (random() < 0.3) texts.push(["lens_image_circle", typed(40 + random() * 20)]);
  if (random() < 0.3) texts.push(["room_near", typed(b * 0.8)], ["room_far", typed(b * 1.3)]);
  if (random() < 0.3) texts.push(["panel_columns", "1024"], ["panel_rows", "768"]);
  if (random() < 0.3) texts.push(["optics_transmission", String(Math.round(40 + random() * 50))]);
  if (random() < 0.3) texts.push(["lamp_lumens", String(Math.round(500 + random() * 9000))]);
  if (random() < 0.3) texts.push(["lamp_watts", String(Math.round(50 + random() * 300))]);
  return { unit, texts };
}

test("over 40 random plans typed in, the page's link reopens them and gives the command the same figures", async () => {
  const random = Random(20270103);
  const page = await NewTab(browser);
  const fresh = await NewTab(browser);
  let solved = 0;
  for (let index = 0; index < 40; ++index) {
    const { unit, texts } = RandomTyping(random);
    await Open(page);
    await page.evaluate((unit, texts) => {
      const select = document.getElementById("unit");
      select.value = unit;
      select.dispatchEvent(new Event("change"));
      // A measured lens's rows show once the lens is described so.
      const described = document.getElementById("lens-description");
      described.value = texts.some(([key]) => key === "lens_lamp_distance") ? "measured" : "thin";
      described.dispatchEvent(new Event("change"));
      for (const [key, text] of texts) {
        const input = document.getElementById("field-" + key);
        input.value = text;
        input.dispatchEvent(new Event("input"));
      }
    }, unit, texts);
    if ((await AssertLinkKeepsPlan(page, fresh, `plan ${index} (${JSON.stringify(texts)}, ${unit})`)).solved) ++solved;
  }
  assert.ok(solved > 30, `${solved} of 40 plans solved`);
  await Close(page);
  await Close(fresh);
});

// Plans whose link cannot say a given by its value: a lens that gives the
// focal length, a given left empty. The link leaves an empty field out and
// names the givens where its values would not make them in their order;
// the next value typed frees the same given in the reopened plan.
test("a lens's own focal length or an empty given leaves no key empty, and the givens keep their order", async () => {
  const Measured = "panel-diagonal=25.4&lens-measured=40:300&lens-panel-focus=30&lens-screen-focus=31";
  const Prescribed = "panel-diagonal=38.1&lens-description=prescription&prescription=100:10:1.5168;-100:0:1";
  const cases = [
    ["a new plan", "", null, "#field-panel_lens"],
    ["a measured lens beside no set-up value", Measured, null, "#field-panel_lens"],
    ["a measured lens with a set-up value typed", Measured, ["panel_lens", "40"], "#field-lens_screen"],
    ["a prescribed lens with a set-up value typed", Prescribed, ["glass_screen", "300"], "#field-panel_lens"],
    ["a computed field given by its lock, empty", "panel-diagonal=25.4", "#lock-panel_lens", "#field-focal_length"],
    ["a lens part with set-up values typed", "lens=triplet-330mm-f4.5&panel-diagonal=25.4",
      ["panel_lens", "37"], "#field-lens_screen"],
  ];
  const page = await NewTab(browser);
  const fresh = await NewTab(browser);
  for (const [name, fragment, change, next] of cases) {
    await Open(page, fragment);
    if (typeof change === "string") await page.click(change);
    else if (change) await TypeInto(page, ...change);
    const { fragment: link } = await AssertLinkKeepsPlan(page, fresh, name);
    for (const tab of [fresh, page]) {
      await tab.bringToFront();
      await TypeInto(tab, next.slice("#field-".length), "320");
    }
    assert.equal(await fresh.evaluate(() => location.hash), await page.evaluate(() => location.hash),
      `${name}: the next value typed takes the same given's place: #${link}`);
    assert.deepEqual(await Locks(fresh), await Locks(page), `${name}: the same givens after the next value: #${link}`);
  }
  await Close(page);
  await Close(fresh);
});

async function TypeInto(page, key, text) {
  await page.click(`#field-${key}`, { clickCount: 3 });
  await page.keyboard.press("Backspace");
  await page.keyboard.type(text);
}
