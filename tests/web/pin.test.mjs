// The focal length's pin on the page, as in the window: pinned, the lens
// stays given when another value is typed, the link and a saved plan keep
// it, and reopening the link gives the same givens.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { Close, LaunchBrowser, NewTab, Open } from "./page_driver.mjs";

let browser;
before(async () => {
  browser = await LaunchBrowser();
});
after(async () => {
  await browser?.close();
});

const Givens = (page) => page.$$eval(".lock[id^=lock-][aria-pressed=true]", (locks) =>
  locks.map((lock) => lock.id.slice("lock-".length)).sort());

async function TypeInto(page, option, text) {
  const field = `input[name="${option}"]`;
  await page.click(field, { clickCount: 3 });
  await page.keyboard.press("Backspace");
  await page.type(field, text);
}

test("a pinned focal length stays given, in the link too", async () => {
  const page = await NewTab(browser);
  await Open(page, "panel-diagonal=25.4&focal-length=31.5&lens-screen=335");
  assert.deepEqual(await Givens(page), ["focal_length", "lens_screen"]);
  // Unpinned, a newly typed value takes the place of the given typed first.
  await TypeInto(page, "picture-diagonal", "250");
  assert.deepEqual(await Givens(page), ["lens_screen", "picture_diagonal"]);

  await Open(page, "panel-diagonal=25.4&focal-length=31.5&lens-screen=335");
  await page.click("#pin-focal-length");
  assert.equal(await page.$eval("#pin-focal-length", (pin) => pin.getAttribute("aria-pressed")), "true");
  await TypeInto(page, "picture-diagonal", "250");
  assert.deepEqual(await Givens(page), ["focal_length", "picture_diagonal"]);
  const link = await page.evaluate(() => location.hash.slice(1));
  assert.match(link, /(^|&)pin=1(&|$)/);

  await Open(page, link);
  assert.equal(await page.$eval("#pin-focal-length", (pin) => pin.getAttribute("aria-pressed")), "true");
  assert.deepEqual(await Givens(page), ["focal_length", "picture_diagonal"]);
  await Close(page);
});
