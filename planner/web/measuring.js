"use strict";
// The guide to measuring a lens without data, as the window's guide shows it
// (planner/window/measuring_guide.cpp): three sketches drawn to the window's
// geometry, the steps in words, a field for each measurement, and "Fill in",
// which hands their texts to the lens's fields. words: the guide's texts in
// the page's language; fill: called with [field key, text] pairs.
const SkarvelMeasuring = (() => {
  const FontSize = 13;
  const LineHeight = 16;
  // As the window's: the lens a short barrel, its glasses at ±Half of a
  // band's height from its middle.
  const Half = 0.12;
  const Round = (value) => Math.round(value * 100) / 100;

  const Add = SkarvelDrawings.Add;
  // A title's words on lines no wider than the band, by an estimate of the
  // letters' width, as the window wraps it.
  function Lines(text, width) {
    const lines = [];
    for (const word of text.split(" ")) {
      const last = lines.length - 1;
      if (last >= 0 && (lines[last] + " " + word).length * FontSize * 0.56 <= width) lines[last] += " " + word;
      else lines.push(word);
    }
    return lines;
  }
  function Path(parent, points, className) {
    Add(parent, "polyline", { points: points.map(([x, y]) => `${Round(x)},${Round(y)}`).join(" "), class: className });
  }
  function Distance(parent, from, to, y, name) {
    const tick = LineHeight / 4;
    const group = Add(parent, "g", { class: "distance" });
    Path(group, [[from, y], [to, y]]);
    Path(group, [[from, y - tick], [from, y + tick]]);
    Path(group, [[to, y - tick], [to, y + tick]]);
    Add(group, "text", { x: Round((from + to) / 2), y: Round(y + FontSize), "text-anchor": "middle" }, name);
  }

  // One step in a band of width band and height bandHeight, from its top
  // left: the window's paintEvent, line for line.
  function Step(svg, step, left, top, band, bandHeight, title) {
    const margin = 0.06 * band;
    const width = band - 2 * margin;
    const titleHeight = 2.2 * LineHeight;
    const height = bandHeight - titleHeight;
    const group = Add(svg, "g", { "data-step": step + 1, transform: `translate(${Round(left + margin)},${Round(top)})` });
    Lines(title, width).forEach((line, at) => Add(group, "text", { x: Round(width / 2),
      y: FontSize + at * LineHeight, "text-anchor": "middle", class: "title" }, line));
    const sketch = Add(group, "g", { transform: `translate(0,${Round(titleHeight)})` });
    const middle = width / 2;
    const axis = 0.45 * height;
    const panelGlass = middle - Half * height;
    const screenGlass = middle + Half * height;
    const focus = 0.25 * width;
    Add(sketch, "rect", { class: "lens", x: Round(panelGlass), y: Round(0.2 * height), width: Round(2 * Half * height),
      height: Round(0.5 * height), rx: Round(0.05 * height) });
    const spread = 0.15 * height;
    const sunRadius = 0.05 * height;
    const rays = Add(sketch, "g", { class: "rays" });
    // The sun's rays come in parallel; the lamp's fan out from a point.
    const parallel = (from, glass, to) => {
      for (const offset of [-spread, 0, spread]) Path(rays, [[from, axis + offset], [glass, axis + offset], [to, axis]]);
    };
    let card;
    let glass;
    let name;
    if (step === 0) {
      card = panelGlass - focus;
      glass = panelGlass;
      parallel(width, screenGlass, card);
      Add(rays, "circle", { class: "light", cx: Round(width - sunRadius), cy: Round(axis - 2 * spread), r: Round(sunRadius) });
      name = "pf";
    } else if (step === 1) {
      card = screenGlass + focus;
      glass = screenGlass;
      parallel(0, panelGlass, card);
      Add(rays, "circle", { class: "light", cx: Round(sunRadius), cy: Round(axis - 2 * spread), r: Round(sunRadius) });
      name = "sf";
    } else {
      const lamp = width - 2;
      card = 2;
      for (const offset of [-spread, 0, spread])
        Path(rays, [[lamp, axis], [screenGlass, axis + offset], [panelGlass, axis + offset], [card, axis]]);
      Add(rays, "circle", { class: "light", cx: Round(lamp), cy: Round(axis), r: 3 });
      Distance(sketch, screenGlass, lamp, 0.85 * height, "X");
      Distance(sketch, card, panelGlass, 0.85 * height, "Y");
    }
    Path(sketch, [[card, axis - spread], [card, axis + spread]], "card");
    if (step < 2) Distance(sketch, Math.min(card, glass), Math.max(card, glass), 0.85 * height, name);
  }

  // The three steps side by side where each band is wide enough for its
  // title, as in the window; one above the other on a narrow screen.
  function Drawing(svg, words) {
    const width = Math.max(Math.round(svg.parentElement.clientWidth) || 480, 240);
    const across = width >= 480;
    const band = across ? width / 3 : width;
    const bandHeight = across ? Math.max(Math.round(band * 0.8), 180) : Math.max(150, Math.round(width * 0.5));
    const height = across ? bandHeight : 3 * bandHeight;
    svg.replaceChildren();
    svg.setAttribute("viewBox", `0 0 ${width} ${height}`);
    svg.setAttribute("width", width);
    svg.setAttribute("height", height);
    svg.setAttribute("font-size", FontSize);
    const title = Add(svg, "title", { id: svg.id + "-title" }, words.drawingName);
    const desc = Add(svg, "desc", { id: svg.id + "-desc" }, words.drawingDescription);
    svg.setAttribute("aria-labelledby", title.id);
    svg.setAttribute("aria-describedby", desc.id);
    Add(svg, "rect", { class: "paper", x: 0, y: 0, width, height });
    words.stepTitles.forEach((stepTitle, step) =>
      Step(svg, step, across ? step * band : 0, across ? 0 : step * bandHeight, band, bandHeight, stepTitle));
  }

  // The guide as a dialog beside the form: it stays open while the form is
  // used, Escape closes it, and focus goes back to the button that opened it.
  function Guide(dialog, opener, words, fill) {
    if (!dialog.dataset.built) {
      dialog.dataset.built = "true";
      dialog.setAttribute("aria-labelledby", "guide-title");
      dialog.innerHTML = '<h2 id="guide-title"></h2><div class="guide-drawing"><svg id="guide-drawing" role="img">' +
        '</svg></div><p id="guide-steps"></p><div id="guide-fields"></div><div class="buttons">' +
        '<button type="button" id="guide-fill"></button><button type="button" id="guide-close"></button></div>';
      dialog.querySelector("#guide-close").addEventListener("click", () => dialog.close());
      dialog.addEventListener("keydown", (event) => {
        if (event.key !== "Escape") return;
        event.preventDefault();
        dialog.close();
      });
      dialog.addEventListener("close", () => dialog.opener?.focus());
      dialog.querySelector("#guide-fill").addEventListener("click", () => {
        const texts = [...dialog.querySelectorAll("#guide-fields input")]
          .filter((input) => input.value.trim() !== "").map((input) => [input.dataset.field, input.value]);
        dialog.fill(texts);
      });
    }
    dialog.opener = opener;
    dialog.fill = fill;
    Words(dialog, words);
    if (!dialog.open) dialog.show();
    Drawing(dialog.querySelector("#guide-drawing"), words);
    dialog.querySelector("#guide-fields input").focus();
  }

  // The guide's words in the page's language, its fields kept as typed.
  function Words(dialog, words) {
    dialog.querySelector("#guide-title").textContent = words.title;
    dialog.querySelector("#guide-steps").textContent = words.steps;
    const box = dialog.querySelector("#guide-fields");
    if (box.children.length === 0) {
      for (const row of words.rows) {
        const line = document.createElement("div");
        line.className = "guide-row";
        line.innerHTML = `<label for="guide-${row.key}"></label><input type="text" id="guide-${row.key}" ` +
          `data-field="${row.key}" inputmode="decimal" autocomplete="off" spellcheck="false">`;
        box.append(line);
      }
    }
    words.rows.forEach((row, at) => {
      box.children[at].firstChild.textContent = row.name;
      box.children[at].lastChild.title = words.fieldTip;
    });
    const fillButton = dialog.querySelector("#guide-fill");
    fillButton.textContent = words.fill;
    fillButton.title = words.fillTip;
    const close = dialog.querySelector("#guide-close");
    close.textContent = words.close;
    close.title = words.closeTip;
    if (dialog.open) Drawing(dialog.querySelector("#guide-drawing"), words);
  }

  return { Drawing, Guide, Words };
})();
