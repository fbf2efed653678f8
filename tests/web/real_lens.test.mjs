// A real lens on the page: the triplet's data, a room, a tilt and an image
// circle too small for the panel. The page lists the glass distances across
// the room, the coverage and the keystone as the command gives them, and
// warns that the lens does not cover the panel.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { Close, Command, FiguresFaults, LaunchBrowser, NewTab, Open, Results } from "./page_driver.mjs";

const Triplet = {
  "panel-diagonal": "38.1cm", "panel-resolution": "1024x768", "f-number": "4.5", "focal-length": "33cm",
  "lens-length": "5.5cm", "lens-panel-focus": "27.217cm", "lens-screen-focus": "24.487cm",
  "glass-screen": "300cm", room: "250cm..400cm", "lens-image-circle": "35cm", tilt: "8",
};

let browser;
before(async () => {
  browser = await LaunchBrowser();
});
after(async () => {
  await browser?.close();
});

test("a real lens shows its glass distances, coverage and keystone as the command gives them", async () => {
  const page = await NewTab(browser);
  await Open(page, new URLSearchParams(Triplet).toString());
  const shown = await Results(page);
  const answer = Command(Triplet);
  assert.equal(answer.status, 0, answer.err);
  assert.deepEqual(FiguresFaults(shown, answer.json.solutions[0]), []);
  for (const key of ["near_panel_glass_cm", "far_panel_glass_cm", "needed_image_circle_cm", "keystone_ratio",
    "top_width_cm", "bottom_width_cm", "shift_for_same_raise_cm"])
    assert.ok(key in shown, `the page shows ${key}`);
  const notes = await page.$$eval("#notes li", (items) => items.map((item) => item.textContent));
  assert.ok(notes.some((note) => note.includes("does not cover the panel")), notes.join(" | "));
  await Close(page);
});
