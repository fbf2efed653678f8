// What the browser tests share: the built page opened from disk in Debian's
// headless Chromium with every request beyond the file refused, its results
// read as text, and the command's JSON for the same plan.
//
// SKARVEL_PAGE names the built page, SKARVEL_PLAN the command and
// SKARVEL_CHROMIUM the browser; each defaults to the place the build gives it.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { copyFileSync, mkdirSync, mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

export const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
export const pagePath = process.env.SKARVEL_PAGE ?? join(root, "build/web/skarvel-planer.html");
export const command = process.env.SKARVEL_PLAN ?? join(root, "build/test/planner/command/skarvel-plan");
export const pageUrl = pathToFileURL(pagePath).href;

// The command reads the shipped parts file alone, as the page holds it: a
// fresh data folder of its own, whose path this returns, with an empty home
// for the user's parts.
export function ShippedPartsOnly() {
  const data = mkdtempSync(join(tmpdir(), "skarvel-parts-"));
  mkdirSync(join(data, "share/skarvel"), { recursive: true });
  mkdirSync(join(data, "home"));
  copyFileSync(join(root, "packaging/planner/typical.parts"), join(data, "share/skarvel/parts"));
  process.env.XDG_DATA_DIRS = join(data, "share");
  process.env.XDG_DATA_HOME = join(data, "home");
  return data;
}

export function LaunchBrowser() {
  return puppeteer.launch({
    executablePath: process.env.SKARVEL_CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    // Root has no sandbox to give up; the page comes from this build.
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run"],
  });
}

// A tab that refuses every request beyond the page's file, keeping them, and
// keeps the page's errors; Open and Close work on it.
export async function NewTab(browser, { languages = ["en-GB", "en"], width = 1280, height = 800 } = {}) {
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
  return page;
}

// The page loaded afresh with the fragment, ready: the same file again is
// loaded by reloading it, as a new fragment alone would not.
export async function Open(page, fragment = "") {
  const address = pageUrl + (fragment ? "#" + fragment : "");
  if (page.url().split("#")[0] === pageUrl) {
    await page.evaluate((hash) => history.replaceState(null, "", hash), "#" + fragment);
    await page.reload();
  } else {
    await page.goto(address);
  }
  await page.waitForSelector("body[data-ready=true]");
}

// A new tab with the page opened from disk with the fragment.
export async function OpenTab(browser, fragment = "", options = {}) {
  const page = await NewTab(browser, options);
  await Open(page, fragment);
  return page;
}

export async function Close(page) {
  assert.deepEqual(page.refused, [], "the page fetched nothing");
  assert.deepEqual(page.errors, [], "the page ran without errors");
  await page.close();
}

// The command's answer for the options (names without dashes): its exit
// status and its JSON.
export function Command(options, extra = []) {
  const args = Object.entries(options).flatMap(([name, value]) => ["--" + name, value]);
  try {
    const out = execFileSync(command, [...args, ...extra, "--format", "json"],
      { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] });
    return { status: 0, json: JSON.parse(out) };
  } catch (failure) {
    if (failure.status === undefined || failure.status === null) throw failure;
    return { status: failure.status, json: failure.stdout ? JSON.parse(failure.stdout) : null, err: failure.stderr };
  }
}

// The page's results by their keys: each value as the text it shows.
export async function Results(page) {
  return page.$$eval("#results dd",
    (items) => Object.fromEntries(items.map((item) => [item.id.slice("result-".length), item.textContent])));
}

// Where each result comes from in the command's JSON, and its factor.
export const Sources = {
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
  near_panel_lens_cm: ["room.near_panel_lens_cm", 1],
  far_panel_lens_cm: ["room.far_panel_lens_cm", 1],
  focus_travel_cm: ["room.focus_travel_cm", 1],
  near_magnification: ["room.near_magnification", 1],
  far_magnification: ["room.far_magnification", 1],
  near_picture_diagonal_cm: ["room.near_picture_diagonal_cm", 1],
  far_picture_diagonal_cm: ["room.far_picture_diagonal_cm", 1],
  length_cm: ["lens.length_cm", 1],
  panel_focus_cm: ["lens.panel_focus_cm", 1],
  screen_focus_cm: ["lens.screen_focus_cm", 1],
  // Small lengths are shown in millimetres whatever the page's unit.
  pitch_cm: ["pixel.pitch_cm", 10, "mm"],
  on_screen_cm: ["pixel.on_screen_cm", 10, "mm"],
  invisible_beyond_cm: ["pixel.invisible_beyond_cm", 1],
  panel_side_cm: ["focus.panel_side_cm", 10, "mm"],
  screen_side_cm: ["focus.screen_side_cm", 10, "mm"],
  screen_lumens_lm: ["light.screen_lumens_lm", 1],
  illuminance_lx: ["light.illuminance_lx", 1],
  luminance_cd_m2: ["light.luminance_cd_m2", 1],
  luminance_fl: ["light.luminance_fl", 1],
  lamp_lumens_for_target_lm: ["light.lamp_lumens_for_target_lm", 1],
  contrast_on_screen: ["light.contrast_on_screen", 1],
  lens_pupil_diameter_cm: ["illumination.lens_pupil_diameter_cm", 1],
  lamp_fresnel_cm: ["illumination.lamp_fresnel_cm", 1],
  lamp_image_distance_cm: ["illumination.lamp_image_distance_cm", 1],
  lamp_image_diameter_cm: ["illumination.lamp_image_diameter_cm", 1],
  light_into_lens: ["illumination.light_into_lens", 100],
  condenser_corner_brightness: ["illumination.condenser_corner_brightness", 100],
  etendue_ratio: ["illumination.etendue_ratio", 1],
  lumens_ceiling_lm: ["illumination.lumens_ceiling_lm", 1],
  airflow_m3_per_h: ["cooling.airflow_m3_per_h", 1],
  near_panel_glass_cm: ["room.near_panel_glass_cm", 1],
  far_panel_glass_cm: ["room.far_panel_glass_cm", 1],
  needed_image_circle_cm: ["coverage.needed_image_circle_cm", 1],
  picture_offset_x_cm: ["coverage.picture_offset_x_cm", 1],
  picture_offset_y_cm: ["coverage.picture_offset_y_cm", 1],
  keystone_ratio: ["tilt.keystone_ratio", 1],
  picture_height_on_screen_cm: ["tilt.picture_height_on_screen_cm", 1],
  top_width_cm: ["tilt.top_width_cm", 1],
  bottom_width_cm: ["tilt.bottom_width_cm", 1],
  shift_for_same_raise_cm: ["tilt.shift_for_same_raise_cm", 10, "mm"],
};

// Figures the page words rather than numbers: checked by the tests that name them.
const Worded = new Set(["screen_in_room"]);

// Why a shown figure differs from the command's at the digits shown, or
// null: the command's value lies within half a unit of the last digit shown.
export function FigureFault(key, text, solution, { mark = ".", unitCentimetres = 1 } = {}) {
  if (Worded.has(key)) return null;
  if (!Sources[key]) return `${key} is no known figure`;
  const [path, scale, fixedUnit] = Sources[key];
  const value = path.split(".").reduce((object, name) => object?.[name], solution);
  if (typeof value !== "number") return `${key}: the page shows ${text}, the command gives none`;
  // A depth of focus is written "± 1.50 mm".
  const number = text.replace(/^± /, "").match(/^-?\d+(?:[.,]\d+)?/)?.[0];
  if (!number) return `${key}: "${text}" is no number`;
  if (number.includes(mark === "." ? "," : ".")) return `${key} is not written with "${mark}": ${text}`;
  const decimals = number.includes(mark) ? number.length - number.indexOf(mark) - 1 : 0;
  const expected = value * scale * (path.endsWith("_cm") && !fixedUnit ? 1 / unitCentimetres : 1);
  const difference = Math.abs(Number(number.replace(",", ".")) - expected);
  return difference <= 0.5 * 10 ** -decimals * (1 + 1e-9) ? null
    : `${key}: the page shows ${text}, the command gives ${expected}`;
}

// Every figure the page shows against the command's solution.
export function FiguresFaults(shown, solution, options) {
  return Object.entries(shown).map(([key, text]) => FigureFault(key, text, solution, options)).filter(Boolean);
}

// A small seeded generator (mulberry32), so that a failing plan comes back.
export function Random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let mixed = Math.imul(state ^ (state >>> 15), 1 | state);
    mixed = (mixed + Math.imul(mixed ^ (mixed >>> 7), 61 | mixed)) ^ mixed;
    return ((mixed ^ (mixed >>> 14)) >>> 0) / 4294967296;
  };
}
