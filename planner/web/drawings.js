"use strict";
// The side view and the chart as SVG, from what the planner's binding gives
// (planner/web/page_drawings.h): this script scales and places, the optics
// are the model's. Each drawing is drawn at its box's width in pixels, so
// that its text keeps one size on a phone and on a desktop.
const SkarvelDrawings = (() => {
  const Space = "http://www.w3.org/2000/svg";
  const FontSize = 13;

  function Add(parent, name, attributes, text) {
    const element = document.createElementNS(Space, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    if (text !== undefined) element.textContent = text;
    parent.append(element);
    return element;
  }
  // The width a label takes, estimated from its letters, so that labels can
  // be kept apart without asking the browser to lay them out first.
  function TextWidth(text) {
    return text.length * FontSize * 0.56;
  }
  // Starts a drawing: its size in pixels, its name and its description for
  // those who cannot see it.
  function Begin(svg, height, name, description) {
    const width = Math.max(Math.round(svg.parentElement.clientWidth) || 600, 240);
    const heightPx = Math.round(height(width));
    svg.replaceChildren();
    svg.setAttribute("viewBox", `0 0 ${width} ${heightPx}`);
    // Its own size, which paper keeps, where the screen fits it to its box.
    svg.setAttribute("width", width);
    svg.setAttribute("height", heightPx);
    svg.setAttribute("font-size", FontSize);
    const title = Add(svg, "title", { id: svg.id + "-title" }, name);
    const desc = Add(svg, "desc", { id: svg.id + "-desc" }, description);
    svg.setAttribute("aria-labelledby", title.id);
    svg.setAttribute("aria-describedby", desc.id);
    return { width, height: heightPx };
  }
  const Round = (value) => Math.round(value * 100) / 100;

  // The set-up to scale: panel, lens and screen on the axis, the rays from
  // the panel's edges through the lens to the picture's, and g and b
  // dimensioned below. side: the binding's heights in centimetres; text:
  // the page's words and numbers.
  function SideView(svg, solution, text) {
    const side = solution && solution.drawing.side;
    const size = Begin(svg, (width) => Math.min(Math.max(width * 0.42, 190), 300), text.sideName,
      solution ? text.sideDescription : text.noPlan);
    if (!side) return;
    const g = solution.values.panel_lens.value;
    const b = solution.values.lens_screen.value;
    const tallest = Math.max(side.panel_height, side.lens_height, side.screen_height);
    const margin = { left: 10, right: 10, top: 2.6 * FontSize, bottom: 3.4 * FontSize };
    const scale = Math.min((size.width - margin.left - margin.right) / (g + b),
      (size.height - margin.top - margin.bottom) / tallest);
    const panelX = (size.width - (g + b) * scale) / 2;
    const lensX = panelX + g * scale;
    const screenX = panelX + (g + b) * scale;
    const axisY = margin.top + tallest * scale / 2;
    const half = (height) => height * scale / 2;
    const panelHalf = half(side.panel_height);
    const lensHalf = half(side.lens_height);
    const screenHalf = half(side.screen_height);

    // The rays: the panel's top edge is pictured at the screen's bottom.
    const rays = Add(svg, "g", { class: "rays" });
    for (const sign of [-1, 1]) {
      const from = `${Round(panelX)},${Round(axisY + sign * panelHalf)}`;
      const to = `${Round(screenX)},${Round(axisY - sign * screenHalf)}`;
      Add(rays, "polygon", {
        points: `${from} ${Round(lensX)},${Round(axisY - lensHalf)} ${to} ${Round(lensX)},${Round(axisY + lensHalf)}`,
      });
      Add(rays, "line", { x1: Round(panelX), y1: Round(axisY + sign * panelHalf), x2: Round(screenX),
        y2: Round(axisY - sign * screenHalf), class: "chief" });
    }
    Add(svg, "line", { x1: 0, y1: Round(axisY), x2: size.width, y2: Round(axisY), class: "axis" });
    const upright = (part, x, halfHeight) => Add(svg, "line", { "data-part": part, x1: Round(x),
      y1: Round(axisY - halfHeight), x2: Round(x), y2: Round(axisY + halfHeight), class: part });
    upright("panel", panelX, panelHalf);
    upright("screen", screenX, screenHalf);
    Add(svg, "ellipse", { "data-part": "lens", cx: Round(lensX), cy: Round(axisY),
      rx: Math.max(3, Math.min(8, lensHalf / 4)), ry: Round(lensHalf), class: "lens" });

    // The names above, the lens's a line higher where it would meet another.
    const top = axisY - Math.max(panelHalf, lensHalf, screenHalf) - 0.5 * FontSize;
    Add(svg, "text", { x: Round(panelX), y: Round(top), "text-anchor": "start" }, text.panel);
    Add(svg, "text", { x: Round(screenX), y: Round(top), "text-anchor": "end" }, text.screen);
    const lensLeft = lensX - TextWidth(text.lens) / 2;
    const crowded = lensLeft < panelX + TextWidth(text.panel) + 6 ||
      lensX + TextWidth(text.lens) / 2 > screenX - TextWidth(text.screen) - 6;
    Add(svg, "text", { x: Round(Math.max(lensX, TextWidth(text.lens) / 2)),
      y: Round(top - (crowded ? 1.2 * FontSize : 0)), "text-anchor": "middle" }, text.lens);
    // The picture's height beside the screen, or below the drawing where the
    // screen is too low to stand beside.
    const heightBeside = screenHalf >= FontSize;
    if (text.height && heightBeside)
      Add(svg, "text", { x: Round(screenX - 6), y: Round(axisY - screenHalf / 2), "text-anchor": "end" },
        text.height);

    // g and b dimensioned, each label inside its span; one longer than its
    // span stands from the span's start, beside the others where it keeps
    // clear of them, otherwise on a line of its own below.
    const lineY = axisY + Math.max(panelHalf, lensHalf, screenHalf) + FontSize;
    const spans = [[panelX, lensX, text.g, "g"], [lensX, screenX, text.b, "b"]].map(([from, to, label, part]) => {
      const dimension = Add(svg, "g", { class: "dimension", "data-part": part });
      Add(dimension, "line", { x1: Round(from), y1: Round(lineY), x2: Round(to), y2: Round(lineY) });
      for (const x of [from, to])
        Add(dimension, "line", { x1: Round(x), y1: Round(lineY - 4), x2: Round(x), y2: Round(lineY + 4) });
      const width = TextWidth(label);
      const fits = width + 4 < to - from;
      const left = fits ? (from + to - width) / 2 : Math.min(from, size.width - width);
      return { dimension, label, fits, left, right: left + width };
    });
    const firstLine = spans.filter((span) => span.fits);
    let labelY = lineY + 2.4 * FontSize;
    for (const span of spans) {
      const clear = firstLine.every((other) => span.right + 6 <= other.left || other.right + 6 <= span.left);
      let y = lineY + 1.2 * FontSize;
      if (!span.fits && clear) firstLine.push(span);
      else if (!span.fits) {
        y = labelY;
        labelY += 1.2 * FontSize;
      }
      Add(span.dimension, "text", { x: Round(span.left), y: Round(y) }, span.label);
    }
    if (text.height && !heightBeside) {
      Add(svg, "text", { x: Round(screenX), y: Round(labelY), "text-anchor": "end" }, text.height);
      labelY += 1.2 * FontSize;
    }
    const needed = labelY - 0.8 * FontSize;
    if (needed > size.height) {
      svg.setAttribute("viewBox", `0 0 ${size.width} ${Math.ceil(needed)}`);
      svg.setAttribute("height", Math.ceil(needed));
    }
  }

  // The axis's ticks from its scale: from, to, step and decimals.
  function Ticks(axis) {
    const ticks = [];
    for (let index = 0; ; ++index) {
      const value = axis.from + index * axis.step;
      if (value > axis.to + axis.step * 1e-9) break;
      ticks.push(value);
    }
    return ticks;
  }

  // The picture diagonal (or magnification) on the left axis and the panel's
  // distance on the right over the screen's distance, the room shaded and
  // the plan marked on both curves, with a legend above.
  function Chart(svg, solution, text) {
    const chart = solution && solution.drawing.chart;
    const size = Begin(svg, (width) => Math.min(Math.max(width * 0.6, 230), 340), text.chartName,
      chart ? text.chartDescription : solution ? text.beyondChart : text.noPlan);
    if (!chart) {
      Readout(svg, null, text);
      return;
    }
    const unit = text.centimetres;
    const sizeUnit = chart.magnification ? 1 : unit;
    const legend = [["size", text.sizeName], ["panel-lens", text.panelLensName]];
    if (chart.room) legend.push(["room", text.roomName]);
    // The legend's items side by side, on as many lines as the width needs.
    let legendX = 0;
    let legendLine = 0;
    const placed = legend.map(([kind, name]) => {
      const width = 26 + TextWidth(name) + 14;
      if (legendX > 0 && legendX + width > size.width) {
        legendX = 0;
        ++legendLine;
      }
      const at = { kind, name, x: legendX, y: FontSize + legendLine * 1.4 * FontSize };
      legendX += width;
      return at;
    });
    const leftLabels = Math.max(...Ticks(chart.size_axis).map((v) => TextWidth(text.number(v, chart.size_axis.decimals))));
    const rightLabels = Math.max(...Ticks(chart.panel_lens_axis).map((v) =>
      TextWidth(text.number(v, chart.panel_lens_axis.decimals))));
    const plot = { left: leftLabels + 10, right: size.width - rightLabels - 10,
      top: (legendLine + 1) * 1.4 * FontSize + 1.6 * FontSize, bottom: size.height - 3.1 * FontSize };
    const x = (value) => plot.left + (value - chart.lens_screen_axis.from) /
      (chart.lens_screen_axis.to - chart.lens_screen_axis.from) * (plot.right - plot.left);
    const y = (value, axis) => plot.bottom - value / axis.to * (plot.bottom - plot.top);
    const sizeY = (value) => y(value / sizeUnit, chart.size_axis);
    const panelY = (value) => y(value / unit, chart.panel_lens_axis);

    if (chart.room) {
      const from = x(chart.room[0] / unit);
      Add(svg, "rect", { class: "room", "data-part": "room", x: Round(from), y: Round(plot.top),
        width: Round(x(chart.room[1] / unit) - from), height: Round(plot.bottom - plot.top) });
    }
    const grid = Add(svg, "g", { class: "grid" });
    let lastLabelEnd = -Infinity;
    for (const value of Ticks(chart.lens_screen_axis)) {
      const at = x(value);
      Add(grid, "line", { x1: Round(at), y1: Round(plot.top), x2: Round(at), y2: Round(plot.bottom) });
      const label = text.number(value, chart.lens_screen_axis.decimals);
      // Every label that keeps clear of the one before it.
      if (at - TextWidth(label) / 2 > lastLabelEnd + 4 && at + TextWidth(label) / 2 <= size.width) {
        Add(svg, "text", { x: Round(at), y: Round(plot.bottom + 1.5 * FontSize), "text-anchor": "middle" }, label);
        lastLabelEnd = at + TextWidth(label) / 2;
      }
    }
    for (const value of Ticks(chart.size_axis)) {
      const at = y(value, chart.size_axis);
      Add(grid, "line", { x1: Round(plot.left), y1: Round(at), x2: Round(plot.right), y2: Round(at) });
      Add(svg, "text", { x: Round(plot.left - 4), y: Round(at + FontSize * 0.35), "text-anchor": "end" },
        text.number(value, chart.size_axis.decimals));
    }
    for (const value of Ticks(chart.panel_lens_axis)) {
      Add(svg, "text", { x: Round(plot.right + 4), y: Round(y(value, chart.panel_lens_axis) + FontSize * 0.35) },
        text.number(value, chart.panel_lens_axis.decimals));
    }
    Add(svg, "rect", { class: "frame", x: Round(plot.left), y: Round(plot.top), width: Round(plot.right - plot.left),
      height: Round(plot.bottom - plot.top) });
    Add(svg, "text", { x: Round(plot.left), y: Round(plot.top - 0.5 * FontSize), "text-anchor": "start" },
      text.sizeAxis);
    Add(svg, "text", { x: Round(plot.right), y: Round(plot.top - 0.5 * FontSize), "text-anchor": "end" },
      text.panelLensAxis);
    Add(svg, "text", { x: Round((plot.left + plot.right) / 2), y: Round(size.height - 0.3 * FontSize),
      "text-anchor": "middle" }, text.lensScreenAxis);

    const curve = (part, pick) => Add(svg, "polyline", { class: part, "data-part": part,
      points: chart.points.map((point) => `${Round(x(point[0] / unit))},${Round(pick(point))}`).join(" ") });
    curve("size", (point) => sizeY(point[1]));
    curve("panel-lens", (point) => panelY(point[2]));
    const planX = x(chart.plan[0] / unit);
    Add(svg, "circle", { class: "size", "data-part": "plan-size", cx: Round(planX), cy: Round(sizeY(chart.plan[1])), r: 4 });
    Add(svg, "circle", { class: "panel-lens", "data-part": "plan-panel-lens", cx: Round(planX),
      cy: Round(panelY(chart.plan[2])), r: 4 });

    for (const item of placed) {
      const middle = item.y - FontSize * 0.35;
      if (item.kind === "room")
        Add(svg, "rect", { class: "room", x: item.x, y: Round(middle - 6), width: 22, height: 12 });
      else
        Add(svg, "line", { class: item.kind, x1: item.x, y1: Round(middle), x2: item.x + 22, y2: Round(middle) });
      Add(svg, "text", { x: item.x + 26, y: Round(item.y) }, item.name);
    }
    Readout(svg, { plot, x, sizeY, panelY, unit, axis: chart.lens_screen_axis, plan: chart.plan[0] }, text);
  }

  // The chart's figures at a lens-to-screen distance, as the window's
  // read-out: a mark there on both curves and a label beside it with what
  // text.readoutAt(centimetres) gives ({text, at: [b, size, g]}), under the
  // pointer or a finger, and for the keyboard once the chart has the focus
  // (from the plan's distance; the arrow keys move the mark, Home and End go
  // to the axis's ends). The label is a polite status, so that a screen
  // reader says it. chart: the plot's geometry as the chart drew it, or null
  // for no chart.
  const readouts = new WeakMap();
  function Readout(svg, chart, text) {
    let readout = readouts.get(svg);
    if (!readout) {
      readout = ReadoutOf(svg);
      readouts.set(svg, readout);
    }
    readout.chart = chart;
    readout.text = text;
    if (chart) svg.setAttribute("tabindex", "0");
    else svg.removeAttribute("tabindex");
    if (chart && readout.b !== null && (readout.pointer || document.activeElement === svg)) readout.Show(readout.b);
    else readout.Hide();
  }
  function ReadoutOf(svg) {
    const box = svg.parentElement;
    const label = document.createElement("div");
    label.className = "readout";
    label.id = svg.id + "-readout";
    label.setAttribute("role", "status");
    label.hidden = true;
    box.append(label);
    const readout = { b: null, pointer: false, chart: null, text: null };
    // The drawing's own pixels over the box's, as the page scales it.
    const scale = () => svg.getBoundingClientRect().width / (svg.viewBox.baseVal.width || 1);
    readout.Hide = () => {
      svg.querySelector('[data-part="readout"]')?.remove();
      label.hidden = true;
      label.textContent = "";
    };
    readout.Show = (centimetres) => {
      const { chart, text } = readout;
      const value = chart && text.readoutAt && text.readoutAt(centimetres);
      svg.querySelector('[data-part="readout"]')?.remove();
      if (!value) {
        readout.Hide();
        return;
      }
      readout.b = value.at[0];
      const at = chart.x(value.at[0] / chart.unit);
      const mark = Add(svg, "g", { "data-part": "readout", class: "readout-mark" });
      Add(mark, "line", { x1: Round(at), y1: Round(chart.plot.top), x2: Round(at), y2: Round(chart.plot.bottom) });
      const sizeAt = chart.sizeY(value.at[1]);
      Add(mark, "circle", { class: "size", cx: Round(at), cy: Round(sizeAt), r: 5 });
      Add(mark, "circle", { class: "panel-lens", cx: Round(at), cy: Round(chart.panelY(value.at[2])), r: 5 });
      if (label.textContent !== value.text) label.textContent = value.text;
      label.hidden = false;
      // Beside the mark, on the side with room for it, inside the box.
      const factor = scale();
      const offset = 12;
      const svgLeft = svg.getBoundingClientRect().left - box.getBoundingClientRect().left;
      let left = svgLeft + at * factor + offset;
      if (left + label.offsetWidth > box.clientWidth) left = svgLeft + at * factor - offset - label.offsetWidth;
      label.style.left = Math.max(0, left) + "px";
      label.style.top = Math.max(0, Math.min(sizeAt * factor + offset, box.clientHeight - label.offsetHeight)) + "px";
    };
    // A pointer's lens-to-screen distance in centimetres, or none outside the plot.
    const Under = (event) => {
      const { chart } = readout;
      if (!chart) return null;
      const rect = svg.getBoundingClientRect();
      const px = (event.clientX - rect.left) / scale();
      const py = (event.clientY - rect.top) / scale();
      if (px < chart.plot.left || px > chart.plot.right || py < chart.plot.top || py > chart.plot.bottom) return null;
      const { from, to } = chart.axis;
      return (from + (px - chart.plot.left) / (chart.plot.right - chart.plot.left) * (to - from)) * chart.unit;
    };
    const Follow = (event) => {
      const centimetres = Under(event);
      readout.pointer = centimetres !== null;
      if (centimetres === null) readout.Hide();
      else readout.Show(centimetres);
    };
    svg.addEventListener("pointermove", Follow);
    svg.addEventListener("pointerdown", Follow);
    svg.addEventListener("pointerleave", (event) => {
      readout.pointer = false;
      // A finger lifted leaves its figures showing; a mouse gone takes them.
      if (event.pointerType !== "touch" && document.activeElement !== svg) readout.Hide();
    });
    svg.addEventListener("focus", () => {
      if (readout.chart) readout.Show(readout.chart.plan);
    });
    svg.addEventListener("blur", () => {
      if (!readout.pointer) readout.Hide();
    });
    svg.addEventListener("keydown", (event) => {
      const { chart } = readout;
      if (!chart) return;
      const step = chart.axis.step / 5 * chart.unit;
      const now = readout.b ?? chart.plan;
      const moves = { ArrowRight: now + step, ArrowUp: now + step, ArrowLeft: now - step, ArrowDown: now - step,
        Home: chart.axis.from * chart.unit, End: chart.axis.to * chart.unit };
      if (event.key === "Escape") {
        readout.Hide();
        return;
      }
      if (!(event.key in moves)) return;
      event.preventDefault();
      const least = chart.axis.from * chart.unit;
      const most = chart.axis.to * chart.unit;
      readout.Show(Math.min(Math.max(moves[event.key], least), most));
    });
    return readout;
  }

  return { SideView, Chart };
})();
