"use strict";
// The page on the planner's compiled C++ (planner/web/page_plan.h): the form
// is built from the field table the planner hands over, every keystroke asks
// it to solve, and plans, links and words go through it and the catalogue.
(async function () {
  const planner = await SkarvelPlanner();

  function AskText(name, ...texts) {
    const pointers = texts.map((text) => {
      const size = planner.lengthBytesUTF8(text) + 1;
      const pointer = planner._malloc(size);
      planner.stringToUTF8(text, pointer, size);
      return pointer;
    });
    const answer = planner.UTF8ToString(planner["_" + name](...pointers));
    pointers.forEach((pointer) => planner._free(pointer));
    return answer;
  }
  // The answer's bytes as they are, where decoding would drop a byte-order mark.
  function AskBytes(name, text) {
    const size = planner.lengthBytesUTF8(text) + 1;
    const pointer = planner._malloc(size);
    planner.stringToUTF8(text, pointer, size);
    const answer = planner["_" + name](pointer);
    const bytes = planner.HEAPU8.slice(answer, planner.HEAPU8.indexOf(0, answer));
    planner._free(pointer);
    return bytes;
  }
  function Ask(name, ...texts) {
    return JSON.parse(AskText(name, ...texts));
  }

  function OpenPlanBytes(bytes) {
    const pointer = planner._malloc(Math.max(bytes.length, 1));
    planner.HEAPU8.set(bytes, pointer);
    const answer = planner.UTF8ToString(planner._skarvel_open_plan(pointer, bytes.length));
    planner._free(pointer);
    return JSON.parse(answer);
  }

  const table = JSON.parse(planner.UTF8ToString(planner._skarvel_field_table()));
  const fields = table.fields;
  const fieldByKey = new Map(fields.map((field) => [field.key, field]));
  const unitByKey = new Map(table.units.map((unit) => [unit.key, unit]));

  // Words: English sources, German from the desktop's translation file.
  let language = "en";
  function Translate(context, source) {
    if (language !== "de") return source;
    const words = SkarvelCatalogue[context];
    return words && Object.prototype.hasOwnProperty.call(words, source) ? words[source] : source;
  }
  function WithoutMnemonic(text) {
    return text.replace(/&(.)/g, "$1");
  }
  function Number(text) {
    return language === "de" ? text.replace(".", ",") : text;
  }
  function Put(text, argumentTexts) {
    return text.replace(/%(\d)/g, (whole, index) => argumentTexts[index - 1] ?? whole);
  }
  function MessageText(message, firstArgument) {
    const argumentTexts = message.arguments.map((argument, index) => {
      if (index === 0 && firstArgument !== undefined) return firstArgument;
      return argument.translated ? Translate("Planner", argument.text) : Number(argument.text);
    });
    return Put(Translate(message.context, message.source), argumentTexts);
  }
  const FormContext = "PlannerForm";
  const WindowForm = "skarvel::planner::PlanForm";
  const WindowContext = "skarvel::planner::PlannerWindow";

  // The state: each field's text as typed, the givens, the units, the solution.
  function NewPlan() {
    const plan = { texts: {}, givens: table.givens.slice(), unit: "cm", panel_unit: "cm", solution: 0, prescription: "",
      parts: {} };
    for (const field of fields) plan.texts[field.key] = field.initial;
    return plan;
  }
  const state = NewPlan();
  // The state becomes another plan whole: undone, redone or opened.
  function Become(plan) {
    for (const key of Object.keys(state)) delete state[key];
    Object.assign(state, plan);
  }

  const form = document.getElementById("form");
  const inputs = new Map();
  const locks = new Map();
  const messages = new Map();
  const unitTexts = new Map();
  const labels = new Map();
  const fieldsets = new Map();
  const MaxMirrors = table.most_mirrors;
  let mirrorBox;

  function UnitSymbol(field) {
    switch (field.kind) {
      case "length": return field.key === "panel_diagonal" ? state.panel_unit : state.unit;
      case "fraction": return "%";
      case "count": return "px";
      case "lumens": return "lm";
      case "luminance": return "cd/m²";
      // A plain number with a unit of its own: watts, kelvin, lux, degrees.
      case "number": return field.symbol;
      default: return "";
    }
  }

  // The form, group by group in the field table's order.
  for (const group of table.groups) {
    const fieldset = document.createElement("fieldset");
    const legend = document.createElement("legend");
    fieldset.append(legend);
    fieldsets.set(group.key, { fieldset, legend, title: group.title });
    for (const field of fields.filter((each) => each.group === group.key)) {
      const row = document.createElement("div");
      row.className = field.geometric ? "row geometric" : "row";
      const label = document.createElement("label");
      label.htmlFor = "field-" + field.key;
      const input = field.kind === "choice" ? document.createElement("select") : document.createElement("input");
      input.id = "field-" + field.key;
      input.name = field.option;
      if (field.kind === "choice") {
        // Each choice by the command's word, which the plan keeps, named as
        // the window names it.
        for (const choice of field.choices) input.append(new Option(choice.name, choice.value));
      } else {
        input.type = "text";
        input.autocomplete = "off";
        input.spellcheck = false;
        input.inputMode = field.kind === "aspect" ? "text" : "decimal";
      }
      let unit = document.createElement("span");
      if (field.key === "panel_diagonal") {
        // The panel's own unit, as the window's: centimetres or inches.
        unit = document.createElement("select");
        unit.id = "panel-unit";
        for (const key of ["cm", "in"]) unit.append(new Option(key, key));
        unit.addEventListener("change", () => ChangePanelUnit(unit.value));
      }
      unit.className = "unit";
      const message = document.createElement("p");
      message.className = "message";
      message.id = "message-" + field.key;
      input.setAttribute("aria-describedby", message.id);
      row.append(label);
      if (field.geometric) {
        const lock = document.createElement("button");
        lock.type = "button";
        lock.className = "lock";
        lock.id = "lock-" + field.key;
        lock.addEventListener("click", () => {
          if (state.givens.includes(field.key)) return;
          state.texts[field.key] = input.value;
          Change(field.key);
        });
        row.append(lock);
        locks.set(field.key, lock);
      }
      if (field.kind === "mirrors") {
        // The list stands for the text field, which keeps the mirrors' text.
        input.hidden = true;
        label.removeAttribute("for");
        label.id = "label-" + field.key;
        row.append(input, MirrorList(label), message);
      } else {
        row.append(input, unit, message);
      }
      // A geometric field typed into becomes the newer given, as in the
      // window, whether it was given or not.
      input.addEventListener(field.kind === "choice" ? "change" : "input", () => {
        state.texts[field.key] = input.value;
        LetGoOfParts(field.key);
        Change(field.geometric ? field.key : undefined, field.kind === "choice" ? undefined : field.key);
      });
      inputs.set(field.key, input);
      messages.set(field.key, message);
      unitTexts.set(field.key, unit);
      labels.set(field.key, label);
      fieldset.append(row);
    }
    if (group.key === "set-up") {
      const givensMessage = document.createElement("p");
      givensMessage.id = "givens-message";
      givensMessage.setAttribute("role", "alert");
      fieldset.append(givensMessage);
      messages.set("givens", givensMessage);
    }
    form.append(fieldset);
  }

  // The lens's description, as the window's choice, before the lens's rows,
  // which show as far as the description uses them; and a prescription's
  // text, pasted or read from a file, with its surfaces and the trace's figures.
  const PanelContext = "skarvel::planner::PrescriptionPanel";
  const descriptions = table.descriptions;
  const describing = new Set(descriptions.flatMap((description) => description.rows));
  const describe = document.createElement("div");
  describe.className = "row";
  describe.innerHTML = '<label for="lens-description"></label><select id="lens-description"></select>';
  const describeSelect = describe.lastChild;
  for (const description of descriptions) describeSelect.append(new Option(description.name, description.key));
  describeSelect.addEventListener("change", () => {
    state.lens_description = describeSelect.value;
    Change();
  });
  const prescribe = document.createElement("div");
  prescribe.className = "row prescription";
  prescribe.innerHTML = '<label for="field-prescription"></label><textarea id="field-prescription" rows="4" ' +
    'spellcheck="false" aria-describedby="message-prescription"></textarea><button type="button" id="open-prescription">' +
    '</button><input type="file" id="prescription-file" accept=".txt,text/plain" hidden>' +
    '<p class="message" id="message-prescription"></p><table id="surfaces"></table><p id="traced"></p>';
  const prescriptionText = prescribe.querySelector("textarea");
  prescriptionText.addEventListener("input", () => {
    state.prescription = prescriptionText.value;
    Change(undefined, "prescription");
  });
  const prescriptionFile = prescribe.querySelector("#prescription-file");
  prescribe.querySelector("#open-prescription").addEventListener("click", () => prescriptionFile.click());
  prescriptionFile.addEventListener("change", () => {
    const file = prescriptionFile.files[0];
    prescriptionFile.value = "";
    if (!file) return;
    const reader = new FileReader();
    reader.onload = () => {
      state.prescription = reader.result;
      Change();
    };
    reader.readAsText(file);
  });
  fieldsets.get("lens").legend.after(describe, prescribe);
  messages.set("prescription", prescribe.querySelector(".message"));
  function Description() {
    return descriptions.find((description) => description.key === state.lens_description) ?? descriptions[0];
  }
  function ShowLens() {
    const description = Description();
    describeSelect.value = description.key;
    for (const key of describing) labels.get(key).parentElement.hidden = !description.rows.includes(key);
    prescribe.hidden = description.key !== "prescription";
    guideRow.hidden = description.key !== "measured";
    if (prescriptionText.value !== state.prescription) prescriptionText.value = state.prescription;
    const panel = (source) => Translate(PanelContext, source);
    const read = answer.prescription;
    const surfaces = prescribe.querySelector("#surfaces");
    surfaces.hidden = !read;
    surfaces.setAttribute("aria-label", panel("Surfaces of the prescription"));
    const cells = (tag, texts) => "<tr>" + texts.map((text) => `<${tag}>${text}</${tag}>`).join("") + "</tr>";
    surfaces.innerHTML = read ? cells("th", ["Surface", "Radius (mm)", "Thickness (mm)", "Index"].map(panel)) +
      read.surfaces.map(([radius, thickness, index], at) => cells("td", [String(at + 1),
        radius === "0" ? panel("flat") : Number(radius), Number(thickness), Number(index)])).join("") : "";
    prescribe.querySelector("#traced").textContent = read ? Put(panel(
      "Focal length %1, length %2, panel-side focus %3, screen-side focus %4"),
    read.lens.map((text) => Number(text) + "\u00a0" + state.unit)) : panel("Open a prescription's file or paste its text.");
  }

  // The focal length's pin, as the window's: a pinned lens stays given, and a
  // value typed elsewhere takes the other given's place.
  const pinRow = document.createElement("div");
  pinRow.className = "row";
  const pin = document.createElement("button");
  pin.type = "button";
  pin.className = "lock";
  pin.id = "pin-focal-length";
  pin.addEventListener("click", () => {
    state.pinned = !state.pinned;
    Change();
  });
  pinRow.append(pin);
  labels.get("focal_length").parentElement.after(pinRow);

  // "How to measure…" below the lens's description while it is "measured":
  // the guide (measuring.js) in the window's words, whose "Fill in" changes
  // the lens's fields as typing into them does.
  const guideRow = document.createElement("div");
  guideRow.className = "row guide";
  const guideButton = document.createElement("button");
  guideButton.type = "button";
  guideButton.id = "open-guide";
  guideButton.setAttribute("aria-haspopup", "dialog");
  guideRow.append(guideButton);
  describe.after(guideRow);
  const guideDialog = document.createElement("dialog");
  guideDialog.id = "measuring-guide";
  document.querySelector("main").append(guideDialog);
  function GuideWords() {
    const guide = table.guide;
    const said = (word) => Translate(word.context, word.source);
    return { drawingName: said(guide.drawing_name), drawingDescription: said(guide.drawing_description),
      stepTitles: guide.step_titles.map(said), title: said(guide.title), steps: said(guide.steps),
      rows: guide.rows.map((row) => ({ key: row.key, name: said(row.name) })), fieldTip: said(guide.field_tip),
      fill: WithoutMnemonic(said(guide.fill)), fillTip: said(guide.fill_tip),
      close: Translate("PlannerWeb", table.words.close), closeTip: said(guide.close_tip) };
  }
  function FillMeasured(texts) {
    for (const [key, text] of texts) {
      const input = inputs.get(key);
      input.value = text;
      input.dispatchEvent(new Event("input", { bubbles: true }));
    }
  }
  guideButton.addEventListener("click", () => SkarvelMeasuring.Guide(guideDialog, guideButton, GuideWords(), FillMeasured));
  function ShowGuideWords() {
    guideButton.textContent = Translate(WindowForm, "How to measure…");
    guideButton.title = Translate(WindowForm, "Shows how to measure the lens with the sun, a small lamp and a ruler, " +
      "with fields that fill the lens's fields");
    guideButton.setAttribute("aria-label", Translate(WindowForm, "How to measure the lens"));
    if (guideDialog.dataset.built) SkarvelMeasuring.Words(guideDialog, GuideWords());
  }

  // The typical parts, read by the planner's own parts reader, offered at
  // the top of their groups as the window offers them. A chosen part's name
  // stays in the state (and the link) while its fields hold its values.
  const library = Ask("skarvel_parts", SkarvelPartsText);
  const partSelects = new Map();
  const partMessages = new Map();
  function PartNamed(kind, name) {
    return library.parts.find((part) => part.kind === kind.kind && part.name === name);
  }
  for (const kind of library.kinds) {
    const { fieldset, legend } = fieldsets.get(kind.group);
    const row = document.createElement("div");
    row.className = "row part";
    const label = document.createElement("label");
    label.htmlFor = "part-" + kind.kind;
    const select = document.createElement("select");
    select.id = "part-" + kind.kind;
    select.name = kind.kind;
    select.append(new Option("", ""));
    const message = document.createElement("p");
    message.className = "message";
    message.id = "message-part-" + kind.kind;
    select.setAttribute("aria-describedby", message.id);
    select.addEventListener("change", () => {
      const part = PartNamed(kind, select.value);
      if (!part) return;
      ChoosePart(kind, part);
    });
    row.append(label, select, message);
    legend.after(row);
    partSelects.set(kind.kind, { kind, label, select });
    partMessages.set(kind.kind, message);
  }
  function ShowPartOptions() {
    for (const { kind, select } of partSelects.values()) {
      select.replaceChildren(select.options[0], ...library.parts.filter((each) => each.kind === kind.kind).map((part) => {
        const option = new Option(part.name, part.name);
        option.dataset.source = part.source;
        return option;
      }));
    }
  }
  ShowPartOptions();
  // "Save as part…" beside each group's parts, as the window's: a name asked
  // in a dialog, the part saved by the planner's parts writer into the
  // user's parts file as opened (or a new one), which the browser downloads,
  // and the part offered at once.
  let userParts = null;
  const saveButtons = new Map();
  for (const { kind, select } of partSelects.values()) {
    const button = document.createElement("button");
    button.type = "button";
    button.id = "save-part-" + kind.kind;
    button.className = "save-part";
    button.setAttribute("aria-haspopup", "dialog");
    button.addEventListener("click", () => AskPartName(kind, button));
    select.after(button);
    saveButtons.set(kind.kind, { kind, button });
  }
  const saveDialog = document.createElement("dialog");
  saveDialog.id = "save-part";
  saveDialog.setAttribute("aria-labelledby", "save-part-title");
  saveDialog.innerHTML = '<form method="dialog" novalidate><h2 id="save-part-title"></h2>' +
    '<label for="save-part-name" id="save-part-label"></label><input type="text" id="save-part-name" ' +
    'autocomplete="off" spellcheck="false" aria-describedby="save-part-message"><p class="message" ' +
    'id="save-part-message" role="alert"></p><div class="buttons"><button type="submit" id="save-part-save">' +
    '</button><button type="button" id="save-part-cancel"></button></div></form>';
  document.querySelector("main").append(saveDialog);
  const partName = saveDialog.querySelector("#save-part-name");
  const partNameMessage = saveDialog.querySelector("#save-part-message");
  let saving;
  function AskPartName(kind, button) {
    saving = { kind, button };
    partName.value = "";
    partName.removeAttribute("aria-invalid");
    partNameMessage.textContent = "";
    saveDialog.showModal();
    partName.focus();
  }
  saveDialog.querySelector("#save-part-cancel").addEventListener("click", () => saveDialog.close());
  saveDialog.addEventListener("close", () => saving?.button.focus());
  saveDialog.querySelector("form").addEventListener("submit", (event) => {
    event.preventDefault();
    const saved = Ask("skarvel_saved_part", JSON.stringify(Object.assign({ part_kind: saving.kind.kind,
      part_name: partName.value, parts_text: userParts ? userParts.text : "" }, state)));
    if (saved.error) {
      partNameMessage.textContent = saved.error.context === "PlannerWeb"
        ? Translate("PlannerWeb", saved.error.source) : MessageText(saved.error, userParts?.name);
      partName.setAttribute("aria-invalid", "true");
      partName.focus();
      return;
    }
    const fileName = userParts ? userParts.name : "parts";
    userParts = { name: fileName, text: saved.text };
    // Not as text, which a browser would give a ".txt" the command does not look for.
    Download(saved.text, fileName, "application/octet-stream");
    TakeParts(Ask("skarvel_parts", saved.text));
    status.textContent = Put(Translate("PlannerWeb", table.words.part_saved), [saved.name, fileName]);
    saveDialog.close();
  });
  function TakeParts(read) {
    for (const part of read.parts) {
      const same = library.parts.findIndex((each) => each.kind === part.kind && each.name === part.name);
      if (same >= 0) library.parts[same] = part;
      else library.parts.push(part);
    }
    ShowPartOptions();
    ShowWords();
  }
  function Download(text, name, type) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([text], { type }));
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }
  function ShowSavePartWords() {
    for (const { kind, button } of saveButtons.values()) {
      button.textContent = Translate(WindowForm, "Save as part…");
      button.title = Translate(FormContext, kind.save_tip);
    }
    saveDialog.querySelector("#save-part-title").textContent = Translate("PlannerParts", "Save as Part");
    saveDialog.querySelector("#save-part-label").textContent =
      Translate("PlannerParts", "Name of the part in your parts file:");
    saveDialog.querySelector("#save-part-save").textContent = Translate("PlannerWeb", table.words.save_part);
    saveDialog.querySelector("#save-part-cancel").textContent = Translate("PlannerWeb", table.words.cancel);
  }
  // The part's texts go into its fields: a geometric one (a lens's focal
  // length) becomes the newer given, as the window makes it.
  function ChoosePart(kind, part) {
    let touched;
    for (const [key, text] of Object.entries(part.texts)) {
      state.texts[key] = text;
      if (fieldByKey.get(key).geometric) touched = key;
    }
    // A lens part is described by the values it fills: its data (or what its
    // surfaces trace to), or its focal length alone, as the window describes it.
    if (kind.kind === "lens") {
      const thin = descriptions.find((description) => description.key === "thin").rows;
      const dataSheet = descriptions.find((description) => description.key === "data_sheet").rows;
      state.lens_description = Object.keys(part.texts).some((key) => dataSheet.includes(key) && !thin.includes(key))
        ? "data_sheet" : "thin";
    }
    state.parts[kind.kind] = part.name;
    partMessages.get(kind.kind).textContent = "";
    Change(touched);
  }
  // A field typed into no longer holds the part's value: the part is let go.
  function LetGoOfParts(key) {
    for (const kind of library.kinds) {
      const part = PartNamed(kind, state.parts[kind.kind]);
      if (part && key in part.texts && part.texts[key] !== state.texts[key]) delete state.parts[kind.kind];
    }
  }

  // The mirrors as a list of up to four rows, each its distance from the
  // glass, angle of incidence and reflectance, written into the mirrors'
  // text as the command takes it (Z:ANGLE:REFLECTANCE; …).
  function MirrorParts() {
    return state.texts.mirrors.split(";").map((part) => part.trim()).filter((part) => part !== "")
      .map((part) => part.split(":"));
  }
  function WriteMirrors(parts) {
    state.texts.mirrors = parts.map((part) => part.join(":")).join("; ");
    LetGoOfParts("mirrors");
    Change();
  }
  function MirrorList(label) {
    mirrorBox = document.createElement("div");
    mirrorBox.className = "mirrors";
    mirrorBox.id = "mirror-list";
    mirrorBox.setAttribute("role", "group");
    mirrorBox.setAttribute("aria-labelledby", label.id);
    return mirrorBox;
  }
  function ShowMirrors() {
    const page = (name) => Translate("PlannerWeb", table.words[name]);
    const parts = MirrorParts();
    const rows = parts.map((part, index) => {
      const row = document.createElement("div");
      row.className = "mirror";
      const name = Put(page("mirror"), [String(index + 1)]);
      const title = document.createElement("span");
      title.className = "mirror-name";
      title.textContent = name;
      row.append(title);
      const words = ["mirror_distance", "mirror_angle", "mirror_reflectance"];
      const defaults = ["", "45", "0.97"];
      words.forEach((word, at) => {
        const label = document.createElement("label");
        const input = document.createElement("input");
        input.type = "text";
        input.inputMode = "decimal";
        input.autocomplete = "off";
        input.id = `mirror-${index + 1}-${at}`;
        input.value = at === 0 ? ShownMirrorDistance(part[0] ?? "") : Number(part[at] ?? defaults[at]);
        input.setAttribute("aria-label", name + ": " + page(word));
        input.addEventListener("change", () => {
          const written = MirrorParts();
          const typed = input.value.trim();
          written[index][at] = at === 0 ? MirrorDistance(typed) : typed.replace(",", ".");
          for (let fill = 1; fill < at; ++fill) written[index][fill] ??= defaults[fill];
          WriteMirrors(written);
        });
        const symbol = at === 0 ? state.unit : at === 1 ? "°" : "";
        label.append(page(word) + (symbol ? " (" + symbol + ")" : ""), input);
        row.append(label);
      });
      const remove = document.createElement("button");
      remove.type = "button";
      remove.textContent = "×";
      remove.className = "remove";
      remove.setAttribute("aria-label", Put(page("remove_mirror"), [String(index + 1)]));
      remove.addEventListener("click", () => {
        const written = MirrorParts();
        written.splice(index, 1);
        WriteMirrors(written);
        (mirrorBox.querySelector(".remove") || mirrorBox.querySelector(".add")).focus();
      });
      row.append(remove);
      return row;
    });
    const add = document.createElement("button");
    add.type = "button";
    add.className = "add";
    add.textContent = page("add_mirror");
    add.disabled = parts.length >= MaxMirrors;
    add.addEventListener("click", () => {
      const written = MirrorParts();
      // A new mirror halfway to the screen, at 45° with a good mirror's reflectance.
      const solution = answer.solutions[state.solution];
      const half = solution ? solution.values.glass_screen.value / 2 : 100;
      written.push([MirrorDistance(String(parseFloat((half / unitByKey.get(state.unit).centimetres).toPrecision(3)))),
        "45", "0.97"]);
      WriteMirrors(written);
      mirrorBox.querySelector(`#mirror-${written.length}-0`)?.focus();
    });
    const focused = document.activeElement && mirrorBox.contains(document.activeElement) ? document.activeElement.id : "";
    mirrorBox.replaceChildren(...rows, add);
    if (focused) document.getElementById(focused)?.focus();
  }
  // A mirror's distance: a plain number is in the page's unit.
  function MirrorDistance(text) {
    const plain = text.replace(",", ".");
    return /^[+-]?\d*\.?\d+$/.test(plain) ? plain + state.unit : plain;
  }
  function ShownMirrorDistance(text) {
    const match = text.trim().match(/^([+-]?\d*\.?\d+)\s*([a-z]*)$/);
    // A plain distance is in centimetres, as the command reads it.
    if (!match) return text;
    const unit = match[2] || "cm";
    return unit === state.unit ? Number(match[1]) : Number(match[1]) + unit;
  }

  function ChangePanelUnit(to) {
    const text = state.texts.panel_diagonal;
    if (PlainNumber.test(text) && text.trim() !== "") {
      const value = parseFloat(text.replace(",", "."));
      const factor = unitByKey.get(state.panel_unit).centimetres / unitByKey.get(to).centimetres;
      state.texts.panel_diagonal = String(parseFloat((value * factor).toPrecision(12)));
    }
    state.panel_unit = to;
    ShowWords();
    Change();
  }

  const unitSelect = document.getElementById("unit");
  for (const unit of table.units) unitSelect.append(new Option(unit.key, unit.key));
  unitSelect.value = state.unit;

  // Solves and shows: the computed fields, the problems at their fields, the
  // results of the chosen solution, and the link.
  let answer = { givens: state.givens, problems: [], solutions: [] };
  function Update(touched) {
    answer = Ask("skarvel_solve", JSON.stringify(Object.assign({ touched }, state)));
    state.givens = answer.givens;
    state.pinned = answer.pinned;
    state.lens_description = answer.lens_description;
    // As in the window: a plan with one answer makes the next two start on
    // the enlarging one; values without an answer keep the choice.
    if (answer.solutions.length === 1) state.solution = 0;
    Show();
    WriteLink();
  }
  // A change the user made: solved and shown, and a step of undo; `typed`
  // names the field typed into, whose next keys amend the same step.
  function Change(touched, typed) {
    Update(touched);
    Remember(typed);
  }

  // The window's help and About, from the same lines and the same German;
  // the page's About says too that it works offline. A modal dialog, in the
  // page's language as it opens: Escape closes it, and the focus goes back
  // where it was, to the button that opened it or the field F1 was pressed in.
  const helpDialog = document.getElementById("help-dialog");
  let helpShown = "";
  let helpOpener = null;
  function NewPlanValues() {
    return fields.filter((field) => field.initial !== "").map((field) => {
      const symbol = UnitSymbol(field);
      return WithoutMnemonic(Translate(FormContext, field.label)) + "\u00a0" + field.initial +
        (symbol ? "\u00a0" + symbol : "");
    }).join(", ");
  }
  function ShowHelp() {
    const help = (source) => Translate("PlannerHelp", source);
    const lines = table[helpShown].slice();
    if (helpShown === "about") {
      const heading = lines.findIndex((line) => line.block === "heading");
      lines.splice(heading, 0, { block: "page", text: table.words.offline, argument: "" });
    }
    const argumentText = { version: table.version, new_plan_values: NewPlanValues() };
    const tags = { title: "h2", heading: "h3", paragraph: "p", page: "p" };
    document.getElementById("help-text").replaceChildren(...lines.map((line) => {
      const element = document.createElement(tags[line.block]);
      const text = line.block === "page" ? Translate("PlannerWeb", line.text) : help(line.text);
      element.textContent = line.argument ? Put(text, [argumentText[line.argument]]) : text;
      if (line.block === "title") element.id = "help-title";
      return element;
    }));
    document.getElementById("close-help").textContent = Translate("PlannerWeb", table.words.close);
  }
  function OpenHelp(which, opener) {
    helpShown = which;
    helpOpener = opener;
    ShowHelp();
    helpDialog.showModal();
    helpDialog.scrollTop = 0;
  }
  // Back to what opened it, or to the menu it folded into on a phone.
  helpDialog.addEventListener("close", () => {
    const shown = helpOpener && helpOpener.getBoundingClientRect().height > 0;
    (shown ? helpOpener : document.getElementById("actions-toggle")).focus();
  });
  for (const [id, which] of [["help", "help"], ["about", "about"]]) {
    const button = document.getElementById(id);
    button.addEventListener("click", () => OpenHelp(which, button));
  }

  // Undo and redo of the whole plan, by the window's rule, which the binding
  // keeps with the page's states: a value typed key by key is one step.
  const undoButton = document.getElementById("undo");
  const redoButton = document.getElementById("redo");
  function ShowHistory(history) {
    undoButton.disabled = !history.can_undo;
    redoButton.disabled = !history.can_redo;
  }
  function Remember(typed) {
    ShowHistory(Ask("skarvel_history_record", JSON.stringify(state), typed ?? ""));
  }
  // A plan opened, from a file or a link, has nothing to undo.
  function StartHistory() {
    ShowHistory(Ask("skarvel_history_reset", JSON.stringify(state)));
  }
  function EndTyping() {
    planner._skarvel_history_end_typing();
  }
  // The plan one step back or forward, every field as it was: the computed
  // ones too, even the one the keys were pressed in (`restoring`).
  let restoring = false;
  function Step(name) {
    const step = JSON.parse(planner.UTF8ToString(planner["_" + name]()));
    if (step.state) {
      Become(step.state);
      unitSelect.value = state.unit;
      restoring = true;
      ShowWords();
      Update();
      restoring = false;
    }
    ShowHistory(step);
  }
  undoButton.addEventListener("click", () => Step("skarvel_undo"));
  redoButton.addEventListener("click", () => Step("skarvel_redo"));
  // The plan's keys, Ctrl (on a Mac Cmd) with Z, Shift and Z, or Y, take
  // the place of a field's own undo, as in the window, whose field knows of
  // itself alone; with nothing to undo they do nothing. Keys that write or
  // erase go on with a value's typing; moving about, or leaving the field,
  // ends it.
  const mac = /Mac|iPhone|iPad/.test(navigator.platform);
  const planKey = mac ? "Meta" : "Control";
  undoButton.setAttribute("aria-keyshortcuts", planKey + "+Z");
  redoButton.setAttribute("aria-keyshortcuts", `${planKey}+Shift+Z ${planKey}+Y`);
  // Besides the keys that write: those that erase, and those that only
  // change what the next key writes.
  const Typing = new Set(["Backspace", "Delete", "Shift", "Control", "Alt", "AltGraph", "Meta", "CapsLock",
    "Dead", "Process", "Unidentified"]);
  document.addEventListener("keydown", (event) => {
    if (helpDialog.open) return;
    const key = event.key.toLowerCase();
    const command = (mac ? event.metaKey : event.ctrlKey) && !event.altKey;
    // And the help's other keys: F1 the help, Ctrl+S the plan's file.
    if ((command && (key === "z" || key === "y" || key === "s")) || event.key === "F1") {
      event.preventDefault();
      if (event.key === "F1") OpenHelp("help", document.activeElement);
      else if (key === "s") document.getElementById("save").click();
      else Step(key === "z" && !event.shiftKey ? "skarvel_undo" : "skarvel_redo");
      return;
    }
    const writes = event.key.length === 1 && !event.ctrlKey && !event.metaKey;
    if (!writes && !Typing.has(event.key)) EndTyping();
  }, true);
  form.addEventListener("focusout", EndTyping);
  document.addEventListener("pointerdown", EndTyping, true);

  function Show() {
    const solution = answer.solutions[state.solution];
    pin.setAttribute("aria-pressed", String(Boolean(state.pinned)));
    pinRow.hidden = Description().gives_focal_length;
    for (const field of fields) {
      const input = inputs.get(field.key);
      if (field.geometric) {
        // A measured or prescribed lens's focal length is computed, given or not.
        const lensGives = field.key === "focal_length" && Description().gives_focal_length;
        const given = state.givens.includes(field.key) && !lensGives;
        const lock = locks.get(field.key);
        lock.hidden = input.readOnly = lensGives;
        lock.setAttribute("aria-pressed", String(given));
        lock.textContent = Translate(WindowForm, "given");
        lock.setAttribute("aria-label",
          Put(Translate(WindowForm, "%1 given"), [WithoutMnemonic(Translate(FormContext, field.label))]));
        input.classList.toggle("computed", !given);
        if (given) {
          if (input.value !== state.texts[field.key]) input.value = state.texts[field.key];
        } else {
          const value = solution && solution.values[field.key];
          const shown = value ? Number(value.text) : "";
          if (restoring || document.activeElement !== input || input.value === "") input.value = shown;
        }
      } else if (field.kind === "choice") {
        // An empty text is the model's default, the first choice.
        const typed = state.texts[field.key].trim().toLowerCase();
        input.value = (field.choices.find((choice) => choice.value === typed) ?? field.choices[0]).value;
      } else if (input.value !== state.texts[field.key]) {
        input.value = state.texts[field.key];
      }
      // A length typed with its own unit ("5mm") shows no second one beside it.
      if (field.key !== "panel_diagonal")
        unitTexts.get(field.key).textContent = PlainNumber.test(input.value) ? UnitSymbol(field) : "";
      messages.get(field.key).textContent = "";
      input.removeAttribute("aria-invalid");
    }
    for (const [key, { select }] of partSelects) select.value = state.parts[key] ?? "";
    messages.get("givens").textContent = messages.get("prescription").textContent = "";
    prescriptionText.removeAttribute("aria-invalid");
    for (const problem of answer.problems) {
      const message = messages.get(problem.field);
      if (!message) continue;
      const text = MessageText(problem.message);
      if (problem.field === "prescription") prescriptionText.setAttribute("aria-invalid", "true");
      if (problem.field === "givens" || problem.field === "prescription") {
        message.textContent = text;
      } else {
        const field = fieldByKey.get(problem.field);
        const name = WithoutMnemonic(Translate(FormContext, field.label));
        message.textContent = name + ": " + text;
        inputs.get(problem.field).setAttribute("aria-invalid", "true");
      }
    }
    ShowLens();
    ShowSolutions();
    ShowResults(solution);
    ShowMirrors();
    ShowDrawings(solution);
    ShowInputs();
    const exportButton = document.getElementById("export-table");
    exportButton.disabled = !solution || !solution.figures.some((figure) => figure.key === "focus_travel_cm");
    document.getElementById("copy-results").disabled = !solution;
    exportButton.title = exportButton.disabled ? Translate("PlannerResults", "needs the room") : "";
  }

  // A length in the page's unit with its symbol, from the binding's text.
  function LengthText(value) {
    return Number(value.text) + "\u00a0" + state.unit;
  }
  function Fixed(value, decimals) {
    return Number(value.toFixed(decimals));
  }
  const SideContext = "skarvel::planner::SideView";
  // The figures the light path's description names.
  const LightPathFigures = ["lamp_fresnel_cm", "lens_pupil_diameter_cm", "lamp_image_distance_cm",
    "lamp_image_diameter_cm"];
  const ChartContext = "skarvel::planner::PlanChart";
  function ShowDrawings(solution) {
    const side = (source) => Translate(SideContext, source);
    const chart = (source) => Translate(ChartContext, source);
    const unit = unitByKey.get(state.unit);
    const length = (centimetres) => Fixed(centimetres / unit.centimetres, unit.decimals) + "\u00a0" + state.unit;
    const hint = answer.problems.length ? side("These values have no solution: the fields say why.")
      : side("Enter two set-up values to see the projector to scale.");
    const text = { noPlan: hint, centimetres: unit.centimetres, number: Fixed };
    if (solution) {
      const values = solution.values;
      const drawing = solution.drawing;
      const figures = drawing.side;
      text.sideName = side("Side view, to scale");
      // The figures in the window's sentences: a real lens's glasses, the
      // heights, the guide, the notes but the guide's, and the keystone.
      const sentences = [Put(side("Panel to lens g = %1, lens to screen b = %2, magnification %3."),
        [LengthText(values.panel_lens), LengthText(values.lens_screen), Number(values.magnification.text)])];
      if (figures.thick)
        sentences.push(Put(side("Panel to glass a = %1, glass to screen c = %2."),
          [LengthText(values.panel_glass), LengthText(values.glass_screen)]));
      if (values.picture_height)
        sentences.push(Put(side("Picture height %1, panel height %2."),
          [LengthText(values.picture_height), length(figures.panel_height)]));
      text.note = (note) => MessageText(note);
      for (const note of figures.notes) {
        if (note.guide)
          sentences.push(Put(side("Field Fresnel focal length about %1."), [Number(note.arguments[0].text)]));
        else sentences.push(text.note(note));
      }
      if (figures.keystone)
        sentences.push(Put(side("Tilted, the picture is %1 wide at the top, %2 at the bottom and %3 high on the screen."),
          [length(figures.keystone.top_width), length(figures.keystone.bottom_width), length(figures.keystone.height)]));
      text.sideDescription = sentences.join(" ");
      text.panel = side("panel");
      text.lens = side("lens");
      text.screen = side("screen");
      text.lamp = side("lamp");
      text.condenser = side("condenser");
      text.fieldFresnel = side("field Fresnel");
      text.collimator = side("collimator");
      text.principal = side("H");
      text.screenPrincipal = side("H′");
      text.focal = side("F");
      text.screenFocal = side("F′");
      text.lampImage = side("lamp image");
      text.mirror = (number) => Put(side("mirror %1"), [String(number)]);
      text.g = Put(side("g = %1"), [LengthText(values.panel_lens)]);
      text.b = Put(side("b = %1"), [LengthText(values.lens_screen)]);
      text.a = values.panel_glass && Put(side("a = %1"), [LengthText(values.panel_glass)]);
      text.c = values.glass_screen && Put(side("c = %1"), [LengthText(values.glass_screen)]);
      text.u = (centimetres) => Put(side("u = %1"), [length(centimetres)]);
      text.height = values.picture_height ? Put(side("H = %1"), [LengthText(values.picture_height)]) : "";
      if (figures.light) {
        // The light path drawn alone, as the desktop's report heads it: its
        // dimensions, the light engine's figures by the results' names, and
        // the notes about the lamp's image.
        text.lightName = Translate("PlannerReport", "Light engine from the lamp to the lens, to scale");
        const light = figures.light;
        const drawn = [text.a, text.g].filter(Boolean);
        if (light.lamp !== null) drawn.unshift(text.u((light.collimator ?? 0) - light.lamp));
        const lightSentences = [drawn.join(", ") + "."];
        for (const figure of solution.figures.filter((each) => LightPathFigures.includes(each.key)))
          lightSentences.push(WithoutMnemonic(Translate(figure.context, figure.label)) + ": " + Number(figure.text) +
            FigureUnit(figure) + ".");
        for (const note of figures.notes.filter((each) => each.light)) lightSentences.push(text.note(note));
        text.lightDescription = lightSentences.join(" ");
      }
      const curves = drawing.chart;
      const magnification = curves ? curves.magnification : !values.picture_diagonal;
      text.chartName = chart("Chart of the picture diagonal and the panel distance over the screen distance");
      text.beyondChart = chart("This plan's figures are beyond what the chart can draw.");
      text.sizeName = magnification ? chart("magnification M") : chart("picture diagonal D");
      text.panelLensName = chart("panel to lens g");
      text.roomName = chart("room");
      text.lensScreenAxis = Put(chart("lens to screen b (%1)"), [state.unit]);
      text.sizeAxis = magnification ? chart("M") : Put(chart("D (%1)"), [state.unit]);
      text.panelLensAxis = Put(chart("g (%1)"), [state.unit]);
      if (curves) {
        const points = curves.points;
        const size = (value) => magnification ? Fixed(value, 2) : length(value);
        const first = points[0];
        const last = points[points.length - 1];
        const parts = [
          Put(chart("Lens to screen from %1 to %2 for a focal length of %3."),
            [length(first[0]), length(last[0]), LengthText(values.focal_length)]),
          Put(magnification ? chart("Magnification from %1 to %2.") : chart("Picture diagonal from %1 to %2."),
            [size(first[1]), size(last[1])]),
          Put(chart("Panel to lens from %1 to %2."), [length(first[2]), length(last[2])]),
        ];
        if (curves.room)
          parts.push(Put(chart("Room from %1 to %2, shaded."), [length(curves.room[0]), length(curves.room[1])]));
        parts.push(Put(magnification ? chart("Plan at lens to screen %1: magnification %2, panel to lens %3.")
          : chart("Plan at lens to screen %1: picture diagonal %2, panel to lens %3."),
        [LengthText(values.lens_screen), magnification ? Number(values.magnification.text)
          : LengthText(values.picture_diagonal), LengthText(values.panel_lens)]));
        text.chartDescription = parts.join(" ");
        text.readoutAt = ChartReadoutAt;
      }
    } else {
      text.sideName = side("Side view, to scale");
      text.chartName = chart("Chart of the picture diagonal and the panel distance over the screen distance");
    }
    SkarvelDrawings.SideView(document.getElementById("side-view"), solution, text);
    // The light path alone only with a light engine: unhidden first, so that
    // it is drawn at its box's width.
    const lightPath = document.getElementById("light-path");
    const withLight = Boolean(solution && solution.drawing.side.light);
    document.getElementById("light-section").hidden = !withLight;
    if (withLight) SkarvelDrawings.SideView(lightPath, solution, text, true);
    else lightPath.replaceChildren();
    SkarvelDrawings.Chart(document.getElementById("chart"), solution, text);
  }

  // The chart's read-out at a lens-to-screen distance in centimetres, in the
  // window's words: the distance to the digits the page shows it, and the
  // figures there solved by the model with the plan's lens.
  function ChartReadoutAt(centimetres) {
    const unit = unitByKey.get(state.unit);
    const shown = parseFloat((centimetres / unit.centimetres).toFixed(unit.decimals)) * unit.centimetres;
    const values = Ask("skarvel_chart_values", JSON.stringify(Object.assign({ lens_screen_cm: shown }, state)));
    if (!values) return null;
    const length = (text) => LengthText({ text });
    const words = values.magnification ? "b = %1: M = %2, g = %3" : "b = %1: D = %2, g = %3";
    return { at: values.at, text: Put(Translate(ChartContext, words), [length(values.lens_screen),
      values.magnification ? Number(values.size) : length(values.size), length(values.panel_lens)]) };
  }

  // What the printed plan lists as its inputs, as the desktop's report does:
  // every value typed, the two givens marked.
  function ShowInputs() {
    const report = (source) => Translate("PlannerReport", source);
    const name = (key) => WithoutMnemonic(Translate(FormContext, fieldByKey.get(key).label));
    document.getElementById("print-givens").textContent =
      Put(report("Given: %1 and %2. The set-up values marked “computed” follow from these two."),
        state.givens.map(name));
    const shown = [];
    for (const field of fields) {
      const given = state.givens.includes(field.key);
      const value = field.geometric && !given ? inputs.get(field.key).value : state.texts[field.key];
      if (value.trim() === "") continue;
      const term = document.createElement("dt");
      term.textContent = name(field.key);
      const description = document.createElement("dd");
      const symbol = UnitSymbol(field);
      const plain = PlainNumber.test(value);
      description.textContent = (plain ? Number(value) : value) + (symbol && plain ? "\u00a0" + symbol : "") +
        (field.geometric ? " (" + report(given ? "given" : "computed") + ")" : "");
      shown.push(term, description);
    }
    document.getElementById("inputs").replaceChildren(...shown);
  }

  function ShowSolutions() {
    const box = document.getElementById("solutions");
    box.hidden = answer.solutions.length < 2;
    box.querySelectorAll("label").forEach((label) => label.remove());
    if (box.hidden) return;
    answer.solutions.forEach((solution, index) => {
      const label = document.createElement("label");
      const radio = document.createElement("input");
      radio.type = "radio";
      radio.name = "solution";
      radio.id = "solution-" + (index + 1);
      radio.checked = index === state.solution;
      radio.addEventListener("change", () => {
        state.solution = index;
        Show();
        WriteLink();
        Remember();
      });
      const source = index === 0 ? "Enlarging, %1 ×" : "Reducing, %1 ×";
      label.append(radio, Put(Translate(WindowForm, source), [Number(solution.values.magnification.text)]));
      box.append(label);
    });
  }

  function FigureUnit(figure) {
    if (figure.unit === "") return "";
    return figure.unit.startsWith(":") ? " " + figure.unit : "\u00a0" + figure.unit;
  }

  function ShowResults(solution) {
    const list = document.getElementById("results");
    const entries = [];
    if (solution) {
      for (const field of fields) {
        const value = solution.values[field.key];
        if (!field.geometric || !value) continue;
        const symbol = UnitSymbol(field);
        entries.push([field.key, WithoutMnemonic(Translate(FormContext, field.label)),
          Number(value.text) + (symbol ? "\u00a0" + symbol : "")]);
      }
      for (const figure of solution.figures)
        entries.push([figure.key, WithoutMnemonic(Translate(figure.context, figure.label)),
          figure.message ? MessageText(figure.message) : Number(figure.text) + FigureUnit(figure)]);
    }
    const shown = [];
    for (const [key, label, value] of entries) {
      const term = document.createElement("dt");
      term.textContent = label;
      const description = document.createElement("dd");
      description.id = "result-" + key;
      description.textContent = value;
      shown.push(term, description);
    }
    list.replaceChildren(...shown);
    document.getElementById("notes").replaceChildren(...(solution ? solution.notes : []).map((note) => {
      const item = document.createElement("li");
      item.textContent = MessageText(note);
      return item;
    }));
  }

  // Words of the whole page in the chosen language.
  function ShowWords() {
    pin.textContent = Translate(WindowForm, "pin");
    pin.setAttribute("aria-label", Translate(WindowForm, "Pin the focal length"));
    pin.title = Translate(WindowForm, "Keeps the lens you own given: a value typed elsewhere takes the place of " +
      "the other given, never of the focal length");
    document.documentElement.lang = language;
    const words = table.words;
    const page = (name) => Translate("PlannerWeb", words[name]);
    document.getElementById("language-label").textContent = page("language");
    document.getElementById("unit-label").textContent = WithoutMnemonic(Translate(WindowForm, "&Units"));
    document.getElementById("open").textContent = page("open");
    document.getElementById("save").textContent = page("save");
    document.getElementById("open-parts").textContent = page("open_parts");
    document.getElementById("copy-link").textContent = page("copy_link");
    document.getElementById("print").textContent = page("print");
    document.getElementById("actions-toggle").textContent = page("menu");
    for (const [id, source] of [["new", "&New"], ["undo", "&Undo"], ["redo", "&Redo"],
      ["copy-results", "&Copy Results"], ["help", "Planner &Help"], ["about", "&About Skarvel Planer"]])
      document.getElementById(id).textContent = WithoutMnemonic(Translate(WindowContext, source));
    document.getElementById("export-table").textContent =
      Translate(WindowContext, "Export Table");
    document.getElementById("inputs-title").textContent = Translate("PlannerReport", "Inputs");
    document.getElementById("side-title").textContent = Translate("PlannerReport", "Side view, to scale");
    document.getElementById("light-title").textContent =
      Translate("PlannerReport", "Light engine from the lamp to the lens, to scale");
    document.getElementById("chart-title").textContent =
      Translate("PlannerReport", "Picture diagonal and panel to lens over lens to screen");
    const panelUnit = document.getElementById("panel-unit");
    panelUnit.value = state.panel_unit;
    panelUnit.setAttribute("aria-label", Translate(WindowForm, "Unit of the panel diagonal"));
    panelUnit.title = Translate(WindowForm, "Centimetres or inches");
    document.getElementById("solution-legend").textContent = page("solution");
    document.getElementById("results-title").textContent =
      Translate(WindowContext, "Results");
    for (const { legend, title } of fieldsets.values()) legend.textContent = Translate(FormContext, title);
    describe.firstChild.textContent = Translate(WindowForm, "Described by");
    describeSelect.title = Translate(WindowForm, "How you know the lens: its focal length alone, " +
      "its data sheet, your own measurements or its prescription; only that way's fields are used");
    descriptions.forEach((description, at) => {
      describeSelect.options[at].textContent = Translate(FormContext, description.name);
      describeSelect.options[at].title = Translate(FormContext, description.tip);
    });
    prescribe.firstChild.textContent = Translate(FormContext, "Prescription");
    const open = prescribe.querySelector("#open-prescription");
    open.textContent = Translate(PanelContext, "Open prescription…");
    open.title = Translate(PanelContext, "Reads the lens's surfaces from a text file: one surface a line, as radius, thickness and index in mm");
    for (const { kind, label, select } of partSelects.values()) {
      label.textContent = Translate(FormContext, kind.label);
      select.options[0].textContent = Translate(WindowForm, "Choose a part");
      for (const option of select.options)
        if (option.dataset.source) option.title = Translate("Planner", option.dataset.source);
    }
    for (const field of fields) {
      labels.get(field.key).textContent = WithoutMnemonic(Translate(FormContext, field.label));
      inputs.get(field.key).title = Translate(FormContext, field.description);
      for (const [at, choice] of (field.choices ?? []).entries())
        inputs.get(field.key).options[at].textContent = Translate(FormContext, choice.name);
    }
    ShowGuideWords();
    ShowSavePartWords();
    Show();
  }

  // Links: the fields that count, by the command's option names and with
  // values as the command takes them, in the address's fragment: a plain
  // length in centimetres, any other with its unit, a share in per cent.
  const PlainNumber = /^\s*[+-]?\d*[.,]?\d*\s*$/;
  function LinkValue(field) {
    const text = state.texts[field.key].trim();
    if (!PlainNumber.test(text) || text === "") return text;
    if (field.kind === "length") {
      const unit = UnitSymbol(field);
      // In a room the unit keeps "300." from running into the "..".
      return unit === "cm" && field.form !== "range" ? text : text + unit;
    }
    return field.kind === "fraction" ? text + "%" : text;
  }
  // The other way: a link's value as the field's text. A plain length is in
  // centimetres, as the command reads it, and a plain share a fraction; a
  // length in the field's own unit, or a share in per cent, is the plain
  // number the field shows.
  function FieldText(field, value) {
    const number = value.trim().match(/^([+-]?\d*[.,]?\d*)\s*(.*)$/);
    if (!number || number[1] === "" || !/\d/.test(number[1])) return value;
    const [, digits, unit] = number;
    if (field.kind === "length") {
      if (unit === UnitSymbol(field) || (unit === "" && UnitSymbol(field) === "cm")) return digits;
      return unit === "" ? digits + "cm" : value;
    }
    if (field.kind !== "fraction") return value;
    if (unit === "%") return digits;
    return unit === "" ? String(parseFloat((parseFloat(digits.replace(",", ".")) * 100).toPrecision(12))) : value;
  }
  function Counts(field) {
    if (describing.has(field.key) && !Description().rows.includes(field.key)) return false;
    if (field.key === "focal_length" && Description().gives_focal_length) return false;
    if (field.geometric) return state.givens.includes(field.key);
    return state.texts[field.key].trim() !== "" || field.initial !== "";
  }
  function LinkText() {
    const parts = [];
    for (const kind of library.kinds)
      if (state.parts[kind.kind]) parts.push(kind.kind + "=" + encodeURIComponent(state.parts[kind.kind]));
    const ordered = fields.filter((field) => !field.geometric)
      .concat(state.givens.map((key) => fieldByKey.get(key)));
    const written = new Set();
    const linked = [];
    for (const field of ordered) {
      if (written.has(field.option) || !Counts(field)) continue;
      const pair = fields.filter((each) => each.option === field.option);
      if (pair.length === 1 && state.texts[field.key] === field.initial && !field.geometric) continue;
      // An empty field is no option: a value left out, or the field's default.
      if (pair.length === 1 && state.texts[field.key].trim() === "") continue;
      if (field.geometric) linked.push(field.key);
      let value;
      if (field.form === "mirrors") {
        written.add(field.option);
        for (const part of MirrorParts()) parts.push(field.option + "=" + encodeURIComponent(part.join(":")).replace(/%3A/g, ":"));
        continue;
      }
      if (field.form === "resolution") value = pair.map(LinkValue).join("x");
      else if (field.form === "range") value = pair.map(LinkValue).join("..");
      else if (pair.length > 1) value = pair.map(LinkValue).join(":");
      else value = LinkValue(field);
      if (pair.length > 1 && pair.every((each) => state.texts[each.key].trim() === "")) continue;
      written.add(field.option);
      parts.push(field.option + "=" + encodeURIComponent(value).replace(/%3A/g, ":"));
    }
    // The lens's description where its values do not say it, as they do the
    // command, and a prescription as its surfaces: R:T:N;R:T:N.
    const held = (keys) => keys.some((key) => Description().rows.includes(key) && state.texts[key].trim() !== "");
    const implied = held(["lens_lamp_distance", "lens_lamp_picture"]) ? "measured"
      : held(descriptions[1].rows) ? "data_sheet" : "thin";
    if (state.lens_description === "prescription" || state.lens_description !== implied)
      parts.push("lens-description=" + state.lens_description);
    if (state.lens_description === "prescription" && state.prescription.trim() !== "") {
      const text = answer.prescription ? answer.prescription.text : state.prescription;
      parts.push("prescription=" + encodeURIComponent(text.trim().split("\n")
        .map((line) => line.trim().split(/\s+/).join(":")).join(";")).replace(/%3A/g, ":").replace(/%3B/g, ";"));
    }
    // The givens, where the set-up values written would not make them in
    // their order: an empty given, a lens's focal length.
    for (const kind of library.kinds) {
      const part = PartNamed(kind, state.parts[kind.kind]);
      for (const key of Object.keys(part ? part.texts : {}))
        if (fieldByKey.get(key).geometric && !written.has(fieldByKey.get(key).option)) linked.unshift(key);
    }
    if (LinkedGivens(linked).join() !== state.givens.join())
      parts.push("givens=" + state.givens.map((key) => fieldByKey.get(key).option).join(":"));
    if (state.unit !== "cm") parts.push("unit=" + state.unit);
    if (state.panel_unit !== "cm") parts.push("panel-unit=" + state.panel_unit);
    if (state.solution !== 0) parts.push("solution=" + (state.solution + 1));
    if (state.pinned) parts.push("pin=1");
    return parts.join("&");
  }
  // The givens a link's set-up values make, in the order they stand: the
  // first two, or one beside the focal length, or else a new plan's.
  function LinkedGivens(geometric) {
    if (geometric.length >= 2) return geometric.slice(0, 2);
    if (geometric.length === 1 && geometric[0] !== "focal_length") return ["focal_length", geometric[0]];
    return table.givens.slice();
  }
  function WriteLink() {
    history.replaceState(null, "", "#" + LinkText());
  }

  // A link's values go into their fields as they are: a value that cannot be
  // read is shown with its reason there, and the others open.
  function ReadLink(fragment) {
    const geometric = [];
    const mirrors = [];
    const named = new Set();
    const chosen = [];
    let givens;
    const entries = fragment.replace(/^#/, "").split("&").filter((part) => part !== "").map((part) => {
      const at = part.indexOf("=");
      let value = at < 0 ? "" : part.slice(at + 1);
      try { value = decodeURIComponent(value); } catch (error) { /* kept as written */ }
      return [at < 0 ? part : part.slice(0, at), value];
    });
    // The units first: the fields' texts are written in them.
    for (const [name, value] of entries) {
      if (name === "unit" && unitByKey.has(value)) state.unit = value;
      else if (name === "panel-unit" && (value === "cm" || value === "in")) state.panel_unit = value;
      else if (name === "solution") state.solution = value === "2" ? 1 : 0;
      else if (name === "pin") state.pinned = value === "1";
      else if (name === "lens-description") state.lens_description = value;
      else if (name === "givens") givens = value.split(":").map((option) => fields.find((field) => field.option === option));
      else if (name === "prescription") state.prescription = value.split(";").map((line) => line.split(":").join(" ")).join("\n");
    }
    for (const [name, value] of entries) {
      const kind = library.kinds.find((each) => each.kind === name);
      if (kind) {
        const part = PartNamed(kind, value);
        if (part) chosen.push([kind, part]);
        else partMessages.get(kind.kind).textContent =
          Put(Translate("PlannerWeb", table.words.no_such_part), [value]);
        continue;
      }
      const pair = fields.filter((field) => field.option === name);
      if (pair.length === 0) continue;
      if (pair[0].form === "mirrors") {
        mirrors.push(value);
        state.texts.mirrors = mirrors.join("; ");
        continue;
      }
      let values = [value];
      if (pair[0].form === "resolution") values = value.split(/[x×X]/);
      else if (pair[0].form === "range") values = value.split("..");
      else if (pair.length > 1) values = value.includes(":") ? [value.slice(0, value.indexOf(":")),
        value.slice(value.indexOf(":") + 1)] : [value];
      pair.forEach((field, index) => {
        named.add(field.key);
        state.texts[field.key] = FieldText(field, values[index] ?? "");
        if (field.geometric) geometric.push(field.key);
      });
    }
    // A part's values count unless the link names them itself, as the
    // command's options take the place of a part's.
    for (const [kind, part] of chosen) {
      state.parts[kind.kind] = part.name;
      for (const [key, text] of Object.entries(part.texts)) {
        if (named.has(key)) continue;
        state.texts[key] = text;
        if (fieldByKey.get(key).geometric) geometric.unshift(key);
      }
    }
    state.givens = LinkedGivens(geometric);
    if (givens && givens.length === 2 && givens.every((field) => field && field.geometric) && givens[0] !== givens[1])
      state.givens = givens.map((field) => field.key);
    unitSelect.value = state.unit;
  }

  unitSelect.addEventListener("change", () => {
    const from = unitByKey.get(state.unit).centimetres;
    const to = unitByKey.get(unitSelect.value).centimetres;
    // Typed lengths keep their size: a plain number is written in the new unit.
    for (const field of fields) {
      const text = state.texts[field.key];
      if (field.kind !== "length" || field.key === "panel_diagonal" || !PlainNumber.test(text) || text.trim() === "")
        continue;
      const value = parseFloat(text.replace(",", "."));
      state.texts[field.key] = String(parseFloat((value * from / to).toPrecision(12)));
    }
    state.unit = unitSelect.value;
    ShowWords();
    Change();
  });

  const status = document.getElementById("status");
  document.getElementById("open").addEventListener("click", () => document.getElementById("open-file").click());
  document.getElementById("open-file").addEventListener("change", async (event) => {
    const file = event.target.files[0];
    event.target.value = "";
    if (!file) return;
    const opened = OpenPlanBytes(new Uint8Array(await file.arrayBuffer()));
    if (opened.error) {
      status.textContent = MessageText(opened.error, file.name);
      return;
    }
    status.textContent = "";
    Object.assign(state, opened, { parts: {} });
    unitSelect.value = state.unit;
    ShowWords();
    Update();
    StartHistory();
  });
  // A parts file of the user's, read into the page's library: its parts take
  // the place of those of the same kind and name. A damaged file is left out
  // and said with its line, as the desktop says it.
  document.getElementById("open-parts").addEventListener("click",
    () => document.getElementById("open-parts-file").click());
  document.getElementById("open-parts-file").addEventListener("change", async (event) => {
    const file = event.target.files[0];
    event.target.value = "";
    if (!file) return;
    const text = await file.text();
    const read = Ask("skarvel_parts", text);
    userParts = { name: file.name, text };
    const said = read.unknown_keys.map((key) =>
      Put(Translate("Planner", "%1:%2: unknown key \"%3\", left out"), [file.name, String(key.line), key.key]));
    if (read.fault)
      said.push(Put(Translate("Planner", "%1:%2: %3; the file is left out"),
        [file.name, String(read.fault.line), Translate("Planner", read.fault.source)]));
    status.textContent = said.join(" ");
    TakeParts(read);
  });
  document.getElementById("save").addEventListener("click", () => {
    const text = AskText("skarvel_plan_file", JSON.stringify(state));
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([text], { type: "application/json" }));
    link.download = "plan.skarvelplan";
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  });
  // The actions stand open beside the tools on a wide screen; on a phone
  // they fold, and close again once one is chosen.
  const actions = document.getElementById("actions");
  const actionsToggle = document.getElementById("actions-toggle");
  function Fold(open) {
    actions.classList.toggle("open", open);
    actionsToggle.setAttribute("aria-expanded", String(open));
  }
  actionsToggle.addEventListener("click", () => Fold(!actions.classList.contains("open")));
  actions.addEventListener("click", (event) => {
    if (event.target.closest("button")) Fold(false);
  });
  async function Copy(text) {
    try {
      await navigator.clipboard.writeText(text);
    } catch (error) {
      const copy = document.createElement("textarea");
      copy.value = text;
      document.body.append(copy);
      copy.select();
      document.execCommand("copy");
      copy.remove();
    }
  }
  document.getElementById("copy-link").addEventListener("click", async () => {
    await Copy(location.href);
    status.textContent = Translate("PlannerWeb", table.words.link_copied);
  });
  // The plan as the window copies it: its name, then every value the form
  // holds with its unit, then every result, a line each.
  const copyResults = document.getElementById("copy-results");
  copyResults.addEventListener("click", async () => {
    const lines = [Put(Translate(WindowContext, "Plan: %1"), [Translate(WindowContext, "Untitled")])];
    for (const field of table.groups.flatMap((group) => fields.filter((each) => each.group === group.key))) {
      const given = state.givens.includes(field.key);
      const value = field.geometric && !given ? inputs.get(field.key).value : state.texts[field.key];
      if (value.trim() === "") continue;
      const symbol = UnitSymbol(field);
      const plain = PlainNumber.test(value);
      lines.push(WithoutMnemonic(Translate(FormContext, field.label)) + ": " + (plain ? Number(value) : value) +
        (symbol && plain ? "\u00a0" + symbol : ""));
    }
    const results = document.querySelectorAll("#results > dt");
    for (const term of results) lines.push(term.textContent + ": " + term.nextElementSibling.textContent);
    await Copy(lines.join("\n") + "\n");
    status.textContent = Translate("PlannerWeb", table.words.results_copied);
  });
  // A new plan in the page's units, which undo takes back as any change.
  document.getElementById("new").addEventListener("click", () => {
    Become({ ...NewPlan(), unit: state.unit, panel_unit: state.panel_unit });
    unitSelect.value = state.unit;
    restoring = true;
    ShowWords();
    Update();
    restoring = false;
    Remember();
    status.textContent = "";
  });

  // The room's table as the desktop writes it, in the page's language: its
  // columns' names translated here, the rest in C++.
  document.getElementById("export-table").addEventListener("click", () => {
    const names = table.sheet_columns.map((source) => Translate("Planner", source));
    const csv = AskBytes("skarvel_room_table",
      JSON.stringify(Object.assign({ names, decimal_comma: language === "de" }, state)));
    if (csv.length === 0) return;
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([csv], { type: "text/csv;charset=utf-8" }));
    link.download = "plan.csv";
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  });
  document.getElementById("print").addEventListener("click", () => window.print());
  // The drawings follow their boxes' width: on turning a phone, and for paper.
  let drawnWidth = 0;
  function Redraw() {
    const width = document.querySelector(".drawing .box").clientWidth;
    if (width === drawnWidth) return;
    drawnWidth = width;
    ShowDrawings(answer.solutions[state.solution]);
  }
  new ResizeObserver(Redraw).observe(document.querySelector(".drawing .box"));
  window.addEventListener("beforeprint", Redraw);
  window.addEventListener("afterprint", Redraw);
  matchMedia("print").addEventListener("change", Redraw);

  const languageSelect = document.getElementById("language");
  languageSelect.addEventListener("change", () => {
    language = languageSelect.value;
    ShowWords();
  });
  language = (navigator.languages || [navigator.language]).some((tag) => /^de\b/i.test(tag)) ? "de" : "en";
  languageSelect.value = language;

  ReadLink(location.hash);
  ShowWords();
  Update();
  StartHistory();
  // A link followed into the open page opens its plan afresh, as the page
  // opens it; the page's own writing of the link is no such change.
  window.addEventListener("hashchange", () => {
    Become(NewPlan());
    for (const message of partMessages.values()) message.textContent = "";
    ReadLink(location.hash);
    restoring = true;
    ShowWords();
    Update();
    restoring = false;
    StartHistory();
  });
  document.body.dataset.ready = "true";
})();
