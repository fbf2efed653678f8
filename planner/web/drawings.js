"use strict";
// The side view and the chart as SVG, from what the planner's binding gives
// (planner/web/page_drawings.h): this script scales and places, the optics
// are the model's. Each drawing is drawn at its box's width in pixels, so
// that its text keeps one size on a phone and on a desktop.
const SkarvelDrawings = (() => {
  const Space = "http://www.w3.org/2000/svg";
  const FontSize = 13;
  // The page's font's reach above and below its baseline, in its size
  // (Liberation Sans's, which the browser's box of a text has).
  const Ascent = 0.92 * FontSize;
  const Descent = 0.22 * FontSize;

  // An SVG element with its attributes and text, appended to its parent;
  // the measuring guide's sketches draw with it too.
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
  // Thousandths of a pixel: a short span measures a long one to scale.
  const Round = (value) => Math.round(value * 1000) / 1000;

  // Labels kept apart: each takes the first of its places where its box
  // stays inside the width and a few pixels clear of every label and
  // reserved box, as the estimated widths may fall short.
  function Placer(width) {
    const boxes = [];
    const Gap = 4;
    const clear = (box) => boxes.every((other) => box.x + box.width + Gap <= other.x ||
      other.x + other.width + Gap <= box.x || box.y + box.height <= other.y || other.y + other.height <= box.y);
    return {
      labels: [],
      Reserve(box) { boxes.push(box); },
      // places: [x of the text's start, baseline]; the text is moved inside
      // the width, by less than half its width, or stays far from its part.
      Place(label, places) {
        const textWidth = TextWidth(label);
        for (const [x, baseline] of places) {
          const left = Math.max(2, Math.min(x, width - textWidth - 2));
          if (Math.abs(left - x) > textWidth / 2) continue;
          const box = { x: left, y: baseline - Ascent, width: textWidth, height: Ascent + Descent };
          if (box.y < 0 || !clear(box)) continue;
          boxes.push(box);
          this.labels.push({ label, x: left, y: baseline });
          return this.labels[this.labels.length - 1];
        }
        return null;
      },
    };
  }
  // A text cut into lines no wider than the width, at its spaces.
  function Wrapped(words, width) {
    const lines = [];
    for (const word of words.split(" ")) {
      const last = lines.length ? lines[lines.length - 1] + " " + word : word;
      if (lines.length && TextWidth(last) <= width) lines[lines.length - 1] = last;
      else lines.push(word);
    }
    return lines;
  }

  const Line = 1.3 * FontSize;
  // As the window's side view: the Fresnel's gap before the panel and its
  // reach beyond it, the lamp's radius, the principal planes' reach beyond
  // the lens, in lines and shares; a row of dimensions, and the keystone's box.
  const FresnelGap = 0.3 * Line;
  const Overhang = 0.3 * Line;
  const LampRadius = 0.25 * Line;
  const PrincipalReach = 1.25;
  const Tick = 4;
  const RowStep = 2.2 * FontSize;
  const Keystone = { width: 3 * Line, height: 2 * Line };

  // The set-up to scale, as the window's side view draws it
  // (planner/window/side_view.cpp): panel, lens and screen on the axis, the
  // chief rays from the panel's edges through H and H′ to the picture's, a
  // real lens's barrel with H, H′, F and F′, the light path from the lamp
  // over the Fresnels to the lamp's image with the pupil and the mirrors,
  // the dimensions (a and c first for a real lens), the notes below and the
  // tilted picture's outline in the corner. side: the binding's figures in
  // centimetres from the panel; text: the page's words and numbers.
  // lightPathOnly: the light engine drawn alone, as the desktop's report
  // draws it, from the lamp to a little beyond the lens, the pupil and the
  // lamp's image, larger, without the screen, b, c, the keystone and the
  // notes but the lamp image's.
  function SideView(svg, solution, text, lightPathOnly = false) {
    const side = solution && solution.drawing.side;
    const alone = lightPathOnly && Boolean(side && side.light);
    const size = Begin(svg, (width) => Math.min(Math.max(width * 0.42, 190), 300),
      alone ? text.lightName : text.sideName, !solution ? text.noPlan : alone ? text.lightDescription
        : text.sideDescription);
    if (!side) return;
    const width = size.width;
    const light = side.light;
    const lamp = light && light.lamp !== null;
    const guide = side.notes.some((note) => note.guide);
    // Along the axis: from the lamp (or the panel) to the screen, or to the
    // light path's end, with room for the Fresnel and the lamp on the left.
    const right = alone ? side.light_path_right : side.right;
    const left = 8 + (light ? LampRadius : FresnelGap);
    const length = right - side.left;
    // The mirrors within the stretch drawn, each with its number.
    const mirrors = light ? light.mirrors.map((mirror, index) => ({ ...mirror, number: index + 1 }))
      .filter((mirror) => mirror.x <= right) : [];
    const mirrorHalf = Math.max(0, ...mirrors.map((mirror) =>
      Math.max(mirror.far_part, mirror.near_part) * Math.cos(mirror.angle_degrees * Math.PI / 180)));
    const tallest = Math.max(side.panel_height, side.lens_height * (side.thick ? PrincipalReach : 1),
      alone ? 0 : side.screen_height, light ? 2 * light.collimator_half_height : 0,
      light && light.pupil_diameter ? light.pupil_diameter : 0, 2 * mirrorHalf);
    const drawingHeight = Math.min(Math.max(width * 0.3, 120), 230);
    const scale = Math.min((width - left - 10) / length, drawingHeight / tallest);
    const panelX = left + (width - left - 10 - length * scale) / 2 - side.left * scale;
    const X = (centimetres) => panelX + centimetres * scale;
    const half = (height) => height * scale / 2;
    const panelHalf = half(side.panel_height);
    const lensHalf = half(side.lens_height);
    // How far a barrel's glasses bulge out of it (half their curves'
    // control points' reach), and a thin lens's half width.
    const bulge = Math.max(1.5, lensHalf * 0.09);
    const thinHalf = Math.max(3, Math.min(8, lensHalf / 4));
    // The picture's half height, which the chief rays reach, and the
    // screen's as drawn.
    const pictureHalf = half(side.screen_height);
    const screenHalf = alone ? 0 : pictureHalf;
    const collimatorHalf = light ? light.collimator_half_height * scale : 0;
    const fresnelHalf = panelHalf + (light || guide ? Overhang : 0);
    const fresnelX = panelX - FresnelGap;
    const screenX = X(side.screen);
    const lensX = X((side.panel_glass + side.screen_glass) / 2);
    const above = Math.max(fresnelHalf, lensHalf * (side.thick ? PrincipalReach : 1), screenHalf,
      light ? collimatorHalf + Overhang : 0, mirrorHalf * scale);

    // The names above the drawing, on as many lines as they need to stand
    // apart: the panel's, the lens's and the screen's must stand, the light
    // engine's where a line is free, or where it is drawn alone.
    let layout;
    for (let rows = 1; rows <= 3; ++rows) {
      const axisY = rows * Line + 0.5 * FontSize + above;
      const placer = Placer(width);
      if (side.keystone && !alone) placer.Reserve({ x: width - Keystone.width - 4, y: 2, ...Keystone });
      const top = axisY - Math.max(screenHalf, fresnelHalf, lensHalf, collimatorHalf + (light ? Overhang : 0)) - 0.4 * FontSize;
      let placed = true;
      const name = (label, starts, needed) => {
        for (let row = 0; row < rows; ++row)
          for (const start of starts) if (placer.Place(label, [[start, top - row * Line]])) return;
        placed = placed && !needed;
      };
      const panelBefore = panelX - TextWidth(text.panel) - 2;
      name(text.panel, light ? [panelX + 3, panelBefore] : [panelBefore, panelX + 3], true);
      name(text.lens, [X(side.screen_glass) + 4, X(side.panel_glass) - 4 - TextWidth(text.lens)], true);
      if (!alone) name(text.screen, [screenX - TextWidth(text.screen), screenX + 4], true);
      if (lamp) {
        const lampX = X(light.lamp);
        name(text.lamp, [lampX - TextWidth(text.lamp) / 2, lampX - TextWidth(text.lamp) - LampRadius], alone);
        const atPanel = light.condenser ? text.condenser : text.fieldFresnel;
        name(atPanel, [fresnelX - TextWidth(atPanel), fresnelX], alone);
        if (light.collimator !== null) {
          const collimatorX = X(light.collimator);
          name(text.collimator, [collimatorX - TextWidth(text.collimator) / 2, collimatorX - TextWidth(text.collimator)],
            alone);
        }
      }
      layout = { axisY, placer };
      if (placed) break;
    }
    const { axisY, placer } = layout;

    // The dimensions: from the glasses first, then from H and H′, each with
    // its extension lines from its parts' lower ends; every line first, so
    // that no label is written across one.
    const partBottom = (x) => {
      if (Math.abs(x - panelX) < 0.5) return axisY + fresnelHalf;
      if (Math.abs(x - screenX) < 0.5) return axisY + screenHalf;
      if (x > panelX) return axisY + lensHalf * (side.thick ? PrincipalReach : 1);
      return axisY + LampRadius;
    };
    const firstRow = axisY + above + 0.8 * Line;
    const dimensions = [];
    const dimension = (part, x1, x2, row, label) => {
      const y = firstRow + row * RowStep;
      dimensions.push({ part, x1, x2, y, label });
      placer.Reserve({ x: Math.min(x1, x2), y: y - Tick, width: Math.abs(x2 - x1), height: 2 * Tick });
      for (const x of [x1, x2])
        placer.Reserve({ x: x - 0.5, y: partBottom(x) + Tick, width: 1, height: y - partBottom(x) });
    };
    const gRow = side.thick ? 1 : 0;
    if (side.thick) {
      dimension("a", panelX, X(side.panel_glass), 0, text.a);
      if (!alone) dimension("c", X(side.screen_glass), screenX, 0, text.c);
    }
    dimension("g", panelX, X(side.panel_principal_plane), gRow, text.g);
    if (!alone) dimension("b", X(side.screen_principal_plane), screenX, gRow + 1, text.b);
    if (lamp) {
      const firstFresnel = light.collimator ?? 0;
      dimension("u", X(light.lamp), X(firstFresnel), gRow, text.u(firstFresnel - light.lamp));
    }

    // H and H′ above or below the lens, F and F′ beside the axis, the mirrors
    // and the lamp's image by their marks.
    const mark = (label, x, over, under) => {
      const start = x - TextWidth(label) / 2;
      // Centred over or under its mark, else just beside it, else moved
      // aside by up to its width and a tick.
      const beside = TextWidth(label) / 2 + 3;
      const [above, below] = [over - 3, under + Ascent];
      const places = [[start, above], [start, below], [start + beside, above], [start - beside, below],
        [start + beside, below], [start - beside, above]];
      for (let shift = beside + Tick; shift <= 2 * beside + Tick; shift += Tick)
        places.push([start + shift, above], [start - shift, below], [start + shift, below], [start - shift, above]);
      return placer.Place(label, places);
    };
    const lensTop = axisY - lensHalf * PrincipalReach - 1;
    const lensBottom = axisY + lensHalf * PrincipalReach + 1;
    if (side.thick) {
      mark(text.principal, X(side.panel_principal_plane), lensTop, lensBottom);
      mark(text.screenPrincipal, X(side.screen_principal_plane), lensTop, lensBottom);
      mark(text.focal, X(side.panel_focal_point), axisY - 2, axisY + 2);
      mark(text.screenFocal, X(side.screen_focal_point), axisY - 2, axisY + 2);
    }
    if (light) {
      // The light engine's names keep off the lens's outline, where the
      // lamp's image often forms.
      const [lensFrom, lensTo] = side.thick ? [X(side.panel_glass) - bulge, X(side.screen_glass) + bulge]
        : [lensX - thinHalf, lensX + thinHalf];
      placer.Reserve({ x: lensFrom, y: axisY - lensHalf, width: lensTo - lensFrom, height: 2 * lensHalf });
      for (const mirror of mirrors) {
        const cos = Math.cos(mirror.angle_degrees * Math.PI / 180);
        mark(text.mirror(mirror.number), X(mirror.x), axisY - mirror.far_part * scale * cos,
          axisY + mirror.near_part * scale * cos);
      }
      // Its name beside the axis, or above or below the lens where the
      // image forms inside it.
      if (light.image !== null && light.image <= right) {
        const imageX = X(light.image);
        const inLens = imageX >= lensFrom && imageX <= lensTo;
        if (inLens || !mark(text.lampImage, imageX, axisY - 2, axisY + 2))
          mark(text.lampImage, imageX, lensTop - Line, lensBottom + Line);
      }
    }

    // Below the last row's labels.
    let lastRow = Math.max(...dimensions.map((span) => span.y)) + Tick + 1.8 * FontSize;
    // Each label under its line's middle or beside its line, else over it;
    // then under or over it, moved along its row by up to its own width; a
    // label that finds no place by its line takes a line of its own below.
    for (const span of dimensions) {
      const labelWidth = TextWidth(span.label);
      const [from, to] = [Math.min(span.x1, span.x2), Math.max(span.x1, span.x2)];
      const middle = (from + to - labelWidth) / 2;
      const under = span.y + Tick + Ascent + 1;
      const over = span.y - Tick - 3;
      const beside = span.y + FontSize * 0.35;
      const [after, before] = [[to + 2 * Tick, beside], [from - 2 * Tick - labelWidth, beside]];
      const places = labelWidth + 4 * Tick <= to - from
        ? [[middle, under], after, before, [middle, over]]
        : [after, [middle, under], before, [middle, over]];
      for (let shift = Tick; shift <= labelWidth; shift += Tick)
        for (const baseline of [under, over]) places.push([middle + shift, baseline], [middle - shift, baseline]);
      span.at = placer.Place(span.label, places);
      while (!span.at) {
        lastRow += 1.2 * FontSize;
        span.at = placer.Place(span.label, [[Math.max(2, Math.min(from, width - labelWidth - 2)), lastRow]]);
      }
    }
    // The picture's height beside the screen inside the drawing, or below
    // the dimensions where the screen is too low to stand beside.
    const heightLabel = !alone && text.height;
    let height = heightLabel && screenHalf >= FontSize &&
      placer.Place(text.height, [[screenX - 6 - TextWidth(text.height), axisY - screenHalf / 2]]);
    // The notes, each on its lines below the dimensions.
    let noteY = lastRow;
    if (heightLabel && !height) {
      height = placer.Place(text.height, [[screenX - TextWidth(text.height), noteY]]);
      noteY += 1.2 * FontSize;
    }
    // The guide's note beside its dash below the Fresnel, the others from the edge.
    const noteX = guide ? Math.max(4, fresnelX + 0.4 * Line) : 4;
    const notes = side.notes.filter((note) => !alone || note.light).map((note) => {
      const lines = Wrapped(text.note(note), width - noteX - 4).map((words) => {
        let at;
        while (!(at = placer.Place(words, [[noteX, noteY]]))) noteY += 1.2 * FontSize;
        noteY += 1.2 * FontSize;
        return at;
      });
      return { guide: note.guide, lines };
    });
    const needed = Math.ceil(noteY - 0.6 * FontSize);
    svg.setAttribute("viewBox", `0 0 ${width} ${needed}`);
    svg.setAttribute("height", needed);

    // Drawn back to front: the axis, the light, the rays, the parts, the
    // dimensions, the texts.
    const line = (parent, attributes, x1, y1, x2, y2) =>
      Add(parent, "line", { ...attributes, x1: Round(x1), y1: Round(y1), x2: Round(x2), y2: Round(y2) });
    // The light path alone ends half a line beyond its stretch, the chief
    // rays toward the screen cut there.
    const end = Math.min(width, alone ? X(right) + 0.5 * Line : screenX + 0.5 * Line);
    const left0 = X(side.left) - 0.5 * Line;
    line(svg, { class: "axis" }, Math.max(0, left0), axisY, end, axisY);
    if (lamp) {
      // The light's half height in drawn units, this far from the panel.
      const at = (x) => panelHalf * (1 + light.slope_per_height * x);
      const last = light.image !== null ? Math.min(light.image, light.pupil) : light.pupil;
      const upper = [[X(light.lamp), axisY]];
      if (light.collimator !== null) upper.push([X(light.collimator), axisY - collimatorHalf]);
      upper.push([panelX, axisY - panelHalf], [X(last), axisY - at(last)]);
      const lower = upper.map(([x, y]) => [x, 2 * axisY - y]);
      const points = (list) => list.map(([x, y]) => `${Round(x)},${Round(y)}`).join(" ");
      const path = Add(svg, "g", { class: "light", "data-part": "light" });
      Add(path, "polygon", { points: points([...upper, ...lower.slice().reverse()]) });
      Add(path, "polyline", { points: points(upper) });
      Add(path, "polyline", { points: points(lower) });
      if (light.image !== null && light.image > last) {
        const to = Math.min(light.image, right);
        for (const sign of [-1, 1])
          line(path, { class: "beyond" }, X(last), axisY + sign * at(last), X(to), axisY + sign * at(to));
      }
    }
    const panelPrincipalX = X(side.panel_principal_plane);
    const screenPrincipalX = X(side.screen_principal_plane);
    const rays = Add(svg, "g", { class: "rays" });
    const rayEnd = Math.min(screenX, end);
    for (const sign of [-1, 1]) {
      line(rays, { class: "chief" }, panelX, axisY + sign * panelHalf, panelPrincipalX, axisY);
      line(rays, { class: "chief" }, screenPrincipalX, axisY, rayEnd,
        axisY - sign * pictureHalf * (rayEnd - screenPrincipalX) / (screenX - screenPrincipalX));
    }
    if (side.thick) line(rays, { class: "chief" }, panelPrincipalX, axisY, screenPrincipalX, axisY);
    if (guide) line(svg, { class: "guide", "data-part": "guide" }, fresnelX, axisY - fresnelHalf, fresnelX, axisY + fresnelHalf);
    line(svg, { class: "panel", "data-part": "panel" }, panelX, axisY - panelHalf, panelX, axisY + panelHalf);
    if (!alone)
      line(svg, { class: "screen", "data-part": "screen" }, screenX, axisY - screenHalf, screenX, axisY + screenHalf);
    if (side.thick) {
      // The barrel from glass to glass, each glass bulging out of it.
      const [from, to] = [X(side.panel_glass), X(side.screen_glass)];
      const [top, bottom] = [Round(axisY - lensHalf), Round(axisY + lensHalf)];
      Add(svg, "path", { class: "lens", "data-part": "lens", "data-from": Round(from), "data-to": Round(to),
        d: `M${Round(from)},${top} L${Round(to)},${top} Q${Round(to + 2 * bulge)},${Round(axisY)} ${Round(to)},${bottom} ` +
          `L${Round(from)},${bottom} Q${Round(from - 2 * bulge)},${Round(axisY)} ${Round(from)},${top} Z` });
      const reach = lensHalf * PrincipalReach;
      line(svg, { class: "principal", "data-part": "principal-plane" }, panelPrincipalX, axisY - reach, panelPrincipalX,
        axisY + reach);
      line(svg, { class: "principal", "data-part": "screen-principal-plane" }, screenPrincipalX, axisY - reach,
        screenPrincipalX, axisY + reach);
      for (const [part, x] of [["focal-point", side.panel_focal_point], ["screen-focal-point", side.screen_focal_point]])
        Add(svg, "circle", { class: "focal", "data-part": part, cx: Round(X(x)), cy: Round(axisY), r: 2.5 });
    } else {
      Add(svg, "ellipse", { "data-part": "lens", cx: Round(lensX), cy: Round(axisY),
        rx: Round(thinHalf), ry: Round(lensHalf), class: "lens" });
    }
    if (light) {
      line(svg, { class: "fresnel", "data-part": light.condenser ? "condenser" : "field-fresnel" }, fresnelX,
        axisY - fresnelHalf, fresnelX, axisY + fresnelHalf);
      if (light.collimator !== null) {
        const x = X(light.collimator) - (light.collimator === 0 ? 2 * FresnelGap : 0);
        line(svg, { class: "fresnel", "data-part": "collimator" }, x, axisY - collimatorHalf - Overhang, x,
          axisY + collimatorHalf + Overhang);
      }
      if (lamp)
        Add(svg, "circle", { class: "lamp", "data-part": "lamp", cx: Round(X(light.lamp)), cy: Round(axisY), r: LampRadius });
      if (light.pupil_diameter !== null) {
        // The pupil as an aperture stop: its edges, and the stop beyond them.
        const x = X(light.pupil);
        const pupilHalf = light.pupil_diameter * scale / 2;
        const pupil = Add(svg, "g", { class: "pupil", "data-part": "pupil", "data-x": Round(x),
          "data-half": Round(pupilHalf) });
        for (const sign of [-1, 1]) line(pupil, {}, x, axisY + sign * pupilHalf, x, axisY + sign * (pupilHalf + Overhang));
      }
      if (light.image !== null && light.image_diameter !== null && light.image <= right) {
        const imageHalf = Math.max(1, light.image_diameter * scale / 2);
        line(svg, { class: "lamp-image", "data-part": "lamp-image" }, X(light.image), axisY - imageHalf, X(light.image),
          axisY + imageHalf);
      }
      for (const mirror of mirrors) {
        // The mirror leans away from the lens on its far side, at its angle
        // of incidence from the screen's plane.
        const radians = mirror.angle_degrees * Math.PI / 180;
        const [alongX, alongY] = [Math.sin(radians) * scale, -Math.cos(radians) * scale];
        const x = X(mirror.x);
        line(svg, { class: "mirror", "data-part": `mirror-${mirror.number}` }, x - alongX * mirror.near_part,
          axisY - alongY * mirror.near_part, x + alongX * mirror.far_part, axisY + alongY * mirror.far_part);
      }
    }

    // Extension lines from each part's lower end to its dimension lines.
    for (const { part, x1, x2, y, at } of dimensions) {
      const group = Add(svg, "g", { class: "dimension", "data-part": part });
      for (const x of [x1, x2]) {
        line(group, { class: "extension" }, x, partBottom(x) + Tick, x, y + Tick);
        line(group, {}, x, y - Tick, x, y + Tick);
      }
      line(group, {}, x1, y, x2, y);
      Add(group, "text", { x: Round(at.x), y: Round(at.y) }, at.label);
    }
    if (side.keystone && !alone) {
      // The tilted picture's outline to its own scale, in the top right corner.
      const k = side.keystone;
      const boxScale = Math.min(Keystone.width / Math.max(k.top_width, k.bottom_width), Keystone.height / k.height);
      const centre = width - 4 - Keystone.width / 2;
      const top = 2 + (Keystone.height - k.height * boxScale) / 2;
      const bottom = top + k.height * boxScale;
      const [topHalf, bottomHalf] = [k.top_width * boxScale / 2, k.bottom_width * boxScale / 2];
      Add(svg, "polygon", { class: "keystone", "data-part": "keystone", points: [[centre - topHalf, top],
        [centre + topHalf, top], [centre + bottomHalf, bottom], [centre - bottomHalf, bottom]]
        .map(([x, y]) => `${Round(x)},${Round(y)}`).join(" ") });
    }
    for (const placed of placer.labels) {
      if (dimensions.some((dimension) => dimension.at === placed)) continue;
      const note = notes.find((each) => each.lines.includes(placed));
      Add(svg, "text", { x: Round(placed.x), y: Round(placed.y), ...(note ? { "data-part": "note" } : {}) },
        placed.label);
      if (note && note.guide && note.lines[0] === placed)
        line(svg, { class: "guide" }, fresnelX, placed.y - FontSize * 0.8, fresnelX, placed.y);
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

  return { SideView, Chart, Add };
})();
