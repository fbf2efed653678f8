#pragma once

#include <string>
#include <string_view>

// The parts library on the web page: a parts file's text read by the same
// C++ as the command's and the window's, as JSON.
namespace skarvel::planner::web {

// {"kinds": [{"kind", "option", "group", "label", "save_tip"}], "parts": [{"kind", "name",
// "source", "texts": {field key: text}}], "fault": null or {"line", "source"},
// "unknown_keys": [{"line", "key"}]}: each kind with the form's group that
// offers it and the words of its choice; each part with the texts its fields
// hold once it is chosen. A damaged file gives no parts, the line at fault (0
// for the file as a whole) and why, a source text of "Planner"; a key the
// command does not know is left out with its line, as the desktop reports it.
std::string PartsJson(std::string_view text);

} // namespace skarvel::planner::web
