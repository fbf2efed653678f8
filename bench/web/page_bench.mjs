// The web page's speed in Debian's headless Chromium, beside its budgets:
// the file's size; from opening the file to the worked case solved and
// drawn; a keystroke to every figure updated (the median of 200); the
// work of a pointer's move over the chart, whose read-out the model solves
// at each move (the median of 100); and the
// page's solve in WebAssembly against the same solve built natively
// (page_solve_bench, over solve_plans.json).
//
// node bench/web/page_bench.mjs PAGE NATIVE_BENCH
import { execFileSync } from "node:child_process";
import { readFileSync, statSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const [pagePath, nativeBench] = process.argv.slice(2);
// The driver lets the tab load this page alone.
process.env.SKARVEL_PAGE = pagePath;
const { LaunchBrowser, NewTab } = await import("../../tests/web/page_driver.mjs");
const pageUrl = pathToFileURL(pagePath).href;
const plans = JSON.parse(readFileSync(join(dirname(fileURLToPath(import.meta.url)), "solve_plans.json"), "utf8"));
const Worked = "panel-diagonal=25.4&focal-length=31.5&lens-screen=335";

function Median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}
function Line(name, value, unit, budget) {
  const verdict = budget === undefined ? "" : value <= budget ? `  within ${budget} ${unit}` : `  OVER ${budget} ${unit}`;
  console.log(`${name.padEnd(44)} ${value.toFixed(unit === "bytes" ? 0 : 2).padStart(10)} ${unit}${verdict}`);
}

const browser = await LaunchBrowser();
const page = await NewTab(browser);
// When the page is ready, the frame after it: the results are drawn.
await page.evaluateOnNewDocument(() => {
  new MutationObserver((changes, observer) => {
    if (document.body?.dataset.ready !== "true") return;
    observer.disconnect();
    requestAnimationFrame(() => { window.drawnAt = performance.now(); });
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-ready"] });
});

Line("file size", statSync(pagePath).size, "bytes", 400 * 1024);

// Opening: navigation start to the first frame with the worked case solved.
const opens = [];
for (let run = 0; run < 21; ++run) {
  await page.goto("about:blank");
  await page.goto(`${pageUrl}#${Worked}`);
  await page.waitForFunction(() => window.drawnAt !== undefined);
  opens.push(await page.evaluate(() => window.drawnAt));
}
Line("open to the worked case drawn, median of 21", Median(opens), "ms", 300);

// Keystrokes: from the key going down to the frame after the figures changed.
await page.evaluate(() => {
  window.keyTimes = [];
  let down = 0;
  document.addEventListener("keydown", (event) => { down = event.timeStamp; }, true);
  // After the page's own listener on the field, which solves and shows.
  document.addEventListener("input", () => {
    requestAnimationFrame(() => window.keyTimes.push(performance.now() - down));
  });
});
await page.click('input[name="lens-screen"]', { clickCount: 3 });
await page.keyboard.type("335");
await page.evaluate(() => { window.keyTimes = []; });
for (let stroke = 0; stroke < 100; ++stroke) {
  await page.keyboard.type(String(stroke % 10));
  await page.keyboard.press("Backspace");
}
await page.waitForFunction(() => window.keyTimes.length >= 200);
Line("keystroke to the next frame, median of 200", Median(await page.evaluate(() => window.keyTimes)), "ms", 16);

// The chart's read-out: the work a pointer's move takes, from before the
// chart's listener to after it. Chromium hands moves over at a frame's
// start, so a quarter of a frame leaves the rest of it for drawing.
const plot = await page.$eval("#chart .frame", (frame) => {
  frame.scrollIntoView({ block: "center" });
  const box = frame.getBoundingClientRect();
  return { left: box.left, top: box.top, width: box.width, height: box.height };
});
await page.evaluate(() => {
  window.moveTimes = [];
  const chart = document.getElementById("chart");
  let start = 0;
  chart.parentElement.addEventListener("pointermove", () => { start = performance.now(); }, true);
  // After the chart's own listener, which solves and shows.
  chart.addEventListener("pointermove", () => window.moveTimes.push(performance.now() - start));
});
for (let step = 0; step < 100; ++step)
  await page.mouse.move(plot.left + plot.width * (0.05 + 0.9 * (step % 50) / 49), plot.top + plot.height / 2);
await page.waitForFunction(() => window.moveTimes.length >= 100);
Line("pointer move's read-out, median of 100", Median(await page.evaluate(() => window.moveTimes)), "ms", 4);

// The same solve in the page's WebAssembly, in a module of its own.
const wasmNanoseconds = await page.evaluate(async (states) => {
  const planner = await SkarvelPlanner();
  const texts = states.map((state) => JSON.stringify(state));
  const solve = (text) => {
    const size = planner.lengthBytesUTF8(text) + 1;
    const pointer = planner._malloc(size);
    planner.stringToUTF8(text, pointer, size);
    planner.UTF8ToString(planner._skarvel_solve(pointer));
    planner._free(pointer);
  };
  for (let warm = 0; warm < 200; ++warm) texts.forEach(solve);
  const rounds = [];
  for (let round = 0; round < 15; ++round) {
    const start = performance.now();
    for (let repeat = 0; repeat < 100; ++repeat) texts.forEach(solve);
    rounds.push(((performance.now() - start) * 1e6) / (100 * texts.length));
  }
  rounds.sort((a, b) => a - b);
  return rounds[Math.floor(rounds.length / 2)];
}, plans);
const native = JSON.parse(execFileSync(nativeBench,
  ["--benchmark_format=json", "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"],
  { encoding: "utf8" }));
const median = native.benchmarks.find((run) => run.aggregate_name === "median");
const nativeNanoseconds = median.real_time / plans.length;
Line("solve in WebAssembly, per plan", wasmNanoseconds / 1000, "µs");
Line("solve natively, per plan", nativeNanoseconds / 1000, "µs");
Line("WebAssembly over native", wasmNanoseconds / nativeNanoseconds, "×", 2);
await browser.close();
