// A property over a few hundred random plans, the same every run: the page
// shows every figure the command gives, equal at the digits it shows, in any
// unit; where the command finds no solution the page shows none either, and
// says why.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { Close, Command, FiguresFaults, LaunchBrowser, NewTab, Open, Random, Results } from "./page_driver.mjs";

const PlanCount = 300;
const Geometric = ["focal-length", "panel-lens", "lens-screen", "panel-screen", "magnification",
  "picture-diagonal", "picture-width", "picture-height", "throw-ratio"];
const Aspects = [[4, 3], [16, 9], [16, 10], [5, 4], [21, 9]];
const Units = [["cm", 1], ["mm", 0.1], ["m", 100], ["in", 2.54]];

// Four significant digits, as a person types a value.
function Typed(value) {
  return String(Number(value.toPrecision(4)));
}

// A thin-lens set-up from which two values are given: the panel, a focal
// length and a screen distance beyond it; the others follow by 1/f = 1/g +
// 1/b, V = b/g, D = dV, and the picture's sides from the aspect.
function RandomPlan(random) {
  const pick = (list) => list[Math.floor(random() * list.length)];
  const [w, h] = pick(Aspects);
  const diagonal = 5 + random() * 35;
  const f = 5 + random() * 60;
  const b = f * (1.2 + random() * 40);
  const g = 1 / (1 / f - 1 / b);
  const magnification = b / g;
  const pictureDiagonal = diagonal * magnification;
  const pictureWidth = pictureDiagonal * w / Math.hypot(w, h);
  const values = {
    "focal-length": f, "panel-lens": g, "lens-screen": b, "panel-screen": g + b, magnification,
    "picture-diagonal": pictureDiagonal, "picture-width": pictureWidth,
    "picture-height": pictureWidth * h / w, "throw-ratio": b / pictureWidth,
  };
  const first = pick(Geometric);
  const second = pick(Geometric.filter((name) => name !== first));
  const lengths = new Set(["focal-length", "panel-lens", "lens-screen", "panel-screen", "picture-diagonal",
    "picture-width", "picture-height"]);
  const options = { "panel-diagonal": Typed(diagonal) + "cm", "panel-aspect": `${w}:${h}` };
  for (const name of [first, second]) options[name] = Typed(values[name]) + (lengths.has(name) ? "cm" : "");
  if (random() < 0.5) options["f-number"] = Typed(1.5 + random() * 6);
  if (random() < 0.3) options.room = `${Typed(b * 0.8)}cm..${Typed(b * 1.3)}cm`;
  if (random() < 0.3) options["lamp-lumens"] = Typed(500 + random() * 20000);
  return { options, unit: pick(Units) };
}

let browser;
before(async () => {
  browser = await LaunchBrowser();
});
after(async () => {
  await browser?.close();
});

test(`over ${PlanCount} random plans the page shows the command's figures at the digits shown`, async () => {
  const random = Random(20270103);
  const page = await NewTab(browser);
  let solved = 0;
  for (let index = 0; index < PlanCount; ++index) {
    const { options, unit: [unit, unitCentimetres] } = RandomPlan(random);
    const link = new URLSearchParams({ ...options, unit }).toString();
    await Open(page, link);
    const shown = await Results(page);
    const answer = Command(options);
    if (answer.status === 0) {
      ++solved;
      const faults = FiguresFaults(shown, answer.json.solutions[0], { unitCentimetres });
      assert.deepEqual(faults, [], `plan ${index}: #${link}`);
      assert.ok(Object.keys(shown).length >= 11, `plan ${index} shows its figures: #${link}`);
    } else {
      assert.equal(answer.status, 1, `plan ${index}: the command refuses the values only: ${answer.err}`);
      assert.deepEqual(shown, {}, `plan ${index} shows no figures without a solution: #${link}`);
      const said = await page.$$eval(".message", (items) => items.map((item) => item.textContent).filter(Boolean));
      assert.ok(said.length > 0, `plan ${index} says why it has no solution: #${link}`);
    }
  }
  // Most plans are solvable; the rest are pairs such as a picture size twice.
  assert.ok(solved > PlanCount / 2, `${solved} of ${PlanCount} plans solved`);
  await Close(page);
});
