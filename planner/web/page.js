"use strict";
// The page on the planner's compiled C++ (planner/web/page_plan.h): the form
// is built from the field table the planner hands over, every keystroke asks
// it to solve, and plans, links and words go through it and the catalogue.
(async function () {
  const planner = await SkarvelPlanner();

  function AskText(name, text) {
    const size = planner.lengthBytesUTF8(text) + 1;
    const pointer = planner._malloc(size);
    planner.stringToUTF8(text, pointer, size);
    const answer = planner.UTF8ToString(planner["_" + name](pointer));
    planner._free(pointer);
    return answer;
  }
  function Ask(name, text) {
    return JSON.parse(AskText(name, text));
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

  // The state: each field's text as typed, the givens, the units, the solution.
  const state = { texts: {}, givens: table.givens.slice(), unit: "cm", panel_unit: "cm", solution: 0 };
  for (const field of fields) state.texts[field.key] = field.initial;

  const form = document.getElementById("form");
  const inputs = new Map();
  const locks = new Map();
  const messages = new Map();
  const unitTexts = new Map();
  const labels = new Map();
  const fieldsets = new Map();

  function UnitSymbol(field) {
    switch (field.kind) {
      case "length": return field.key === "panel_diagonal" ? state.panel_unit : state.unit;
      case "fraction": return "%";
      case "count": return "px";
      case "lumens": return "lm";
      case "luminance": return "cd/m²";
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
      const input = document.createElement("input");
      input.id = "field-" + field.key;
      input.name = field.option;
      input.type = "text";
      input.autocomplete = "off";
      input.spellcheck = false;
      input.inputMode = field.kind === "aspect" ? "text" : "decimal";
      const unit = document.createElement("span");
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
          Update(field.key);
        });
        row.append(lock);
        locks.set(field.key, lock);
      }
      row.append(input, unit, message);
      input.addEventListener("input", () => {
        state.texts[field.key] = input.value;
        Update(field.geometric && !state.givens.includes(field.key) ? field.key : undefined);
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

  const unitSelect = document.getElementById("unit");
  for (const unit of table.units) unitSelect.append(new Option(unit.key, unit.key));
  unitSelect.value = state.unit;

  // Solves and shows: the computed fields, the problems at their fields, the
  // results of the chosen solution, and the link.
  let answer = { givens: state.givens, problems: [], solutions: [] };
  function Update(touched) {
    answer = Ask("skarvel_solve", JSON.stringify(Object.assign({ touched }, state)));
    state.givens = answer.givens;
    if (state.solution >= answer.solutions.length) state.solution = 0;
    Show();
    WriteLink();
  }

  function Show() {
    const solution = answer.solutions[state.solution];
    for (const field of fields) {
      const input = inputs.get(field.key);
      if (field.geometric) {
        const given = state.givens.includes(field.key);
        const lock = locks.get(field.key);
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
          if (document.activeElement !== input || input.value === "") input.value = shown;
        }
      } else if (input.value !== state.texts[field.key]) {
        input.value = state.texts[field.key];
      }
      messages.get(field.key).textContent = "";
      input.removeAttribute("aria-invalid");
    }
    messages.get("givens").textContent = "";
    for (const problem of answer.problems) {
      const message = messages.get(problem.field);
      if (!message) continue;
      const text = MessageText(problem.message);
      if (problem.field === "givens") {
        message.textContent = text;
      } else {
        const field = fieldByKey.get(problem.field);
        const name = WithoutMnemonic(Translate(FormContext, field.label));
        message.textContent = name + ": " + text;
        inputs.get(problem.field).setAttribute("aria-invalid", "true");
      }
    }
    ShowSolutions();
    ShowResults(solution);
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
      });
      const source = index === 0 ? "Enlarging, %1 ×" : "Reducing, %1 ×";
      label.append(radio, Put(Translate(WindowForm, source), [Number(solution.values.magnification.text)]));
      box.append(label);
    });
  }

  function FigureUnit(figure) {
    switch (figure.shown) {
      case "length": return "\u00a0" + state.unit;
      case "percent": return "\u00a0%";
      default: return " : 1";
    }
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
        entries.push([figure.key, Translate("Planner", figure.label), Number(figure.text) + FigureUnit(figure)]);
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
  }

  // Words of the whole page in the chosen language.
  function ShowWords() {
    document.documentElement.lang = language;
    const words = table.words;
    const page = (name) => Translate("PlannerWeb", words[name]);
    document.getElementById("language-label").textContent = page("language");
    document.getElementById("unit-label").textContent = WithoutMnemonic(Translate(WindowForm, "&Units"));
    document.getElementById("open").textContent = page("open");
    document.getElementById("save").textContent = page("save");
    document.getElementById("copy-link").textContent = page("copy_link");
    document.getElementById("solution-legend").textContent = page("solution");
    document.getElementById("results-title").textContent =
      Translate("skarvel::planner::PlannerWindow", "Results");
    for (const { legend, title } of fieldsets.values()) legend.textContent = Translate(FormContext, title);
    for (const field of fields) {
      labels.get(field.key).textContent = WithoutMnemonic(Translate(FormContext, field.label));
      inputs.get(field.key).title = Translate(FormContext, field.description);
      unitTexts.get(field.key).textContent = UnitSymbol(field);
    }
    Show();
  }

  // Links: the fields that count, by the command's option names and with
  // values as the command takes them, in the address's fragment.
  const PlainNumber = /^\s*[+-]?\d*[.,]?\d*\s*$/;
  function LinkValue(field) {
    const text = state.texts[field.key].trim();
    if (!PlainNumber.test(text) || text === "") return text;
    if (field.kind === "length") {
      const unit = UnitSymbol(field);
      return unit === "cm" ? text : text + unit;
    }
    return field.kind === "fraction" ? text + "%" : text;
  }
  function Counts(field) {
    if (field.geometric) return state.givens.includes(field.key);
    return state.texts[field.key].trim() !== "" || field.initial !== "";
  }
  function LinkText() {
    const parts = [];
    const ordered = fields.filter((field) => !field.geometric)
      .concat(state.givens.map((key) => fieldByKey.get(key)));
    const written = new Set();
    for (const field of ordered) {
      if (written.has(field.option) || !Counts(field)) continue;
      const pair = fields.filter((each) => each.option === field.option);
      if (pair.length === 1 && state.texts[field.key] === field.initial && !field.geometric) continue;
      let value;
      if (field.form === "resolution") value = pair.map(LinkValue).join("x");
      else if (field.form === "range") value = pair.map(LinkValue).join("..");
      else value = LinkValue(field);
      if (pair.length > 1 && pair.every((each) => state.texts[each.key].trim() === "")) continue;
      written.add(field.option);
      parts.push(field.option + "=" + encodeURIComponent(value).replace(/%3A/g, ":"));
    }
    if (state.unit !== "cm") parts.push("unit=" + state.unit);
    if (state.panel_unit !== "cm") parts.push("panel-unit=" + state.panel_unit);
    if (state.solution !== 0) parts.push("solution=" + (state.solution + 1));
    return parts.join("&");
  }
  function WriteLink() {
    history.replaceState(null, "", "#" + LinkText());
  }

  // A link's values go into their fields as they are: a value that cannot be
  // read is shown with its reason there, and the others open.
  function ReadLink(fragment) {
    const geometric = [];
    for (const part of fragment.replace(/^#/, "").split("&")) {
      if (part === "") continue;
      const at = part.indexOf("=");
      const name = at < 0 ? part : part.slice(0, at);
      let value = at < 0 ? "" : part.slice(at + 1);
      try { value = decodeURIComponent(value); } catch (error) { /* kept as written */ }
      if (name === "unit" && unitByKey.has(value)) state.unit = value;
      else if (name === "panel-unit" && (value === "cm" || value === "in")) state.panel_unit = value;
      else if (name === "solution") state.solution = value === "2" ? 1 : 0;
      const pair = fields.filter((field) => field.option === name);
      if (pair.length === 0) continue;
      let values = [value];
      if (pair[0].form === "resolution") values = value.split(/[x×X]/);
      else if (pair[0].form === "range") values = value.split("..");
      pair.forEach((field, index) => {
        state.texts[field.key] = values[index] ?? "";
        if (field.geometric) geometric.push(field.key);
      });
    }
    if (geometric.length >= 2) state.givens = geometric.slice(0, 2);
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
    Update();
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
    Object.assign(state, opened);
    unitSelect.value = state.unit;
    ShowWords();
    Update();
  });
  document.getElementById("save").addEventListener("click", () => {
    const text = AskText("skarvel_plan_file", JSON.stringify(state));
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([text], { type: "application/json" }));
    link.download = "plan.skarvelplan";
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  });
  document.getElementById("copy-link").addEventListener("click", async () => {
    try {
      await navigator.clipboard.writeText(location.href);
    } catch (error) {
      const copy = document.createElement("textarea");
      copy.value = location.href;
      document.body.append(copy);
      copy.select();
      document.execCommand("copy");
      copy.remove();
    }
    status.textContent = Translate("PlannerWeb", table.words.link_copied);
  });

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
  document.body.dataset.ready = "true";
})();
