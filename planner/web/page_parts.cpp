/*
 * Reads a parts file's text and answers with one JSON object: the kinds of part the form offers,
 * the parts found, the fault if there is one, and the unknown keys. The kinds come from constant
 * tables, so they are there even for a damaged file.
 */
#include "planner/web/page_parts.h"

#include "planner/model/field_table.h"
#include "planner/parts/part_fields.h"
#include "planner/parts/parts_file.h"
#include "planner/words/messages.h"

#include <nlohmann/json.hpp>

#include <array>

namespace skarvel::planner::web {
namespace {

using Json = nlohmann::json;

// Where the window offers each kind: the lamp among the light, the Fresnel in
// the light engine; with the window's name of the choice ("PlannerForm").
struct KindRow {
    // Must be one of the group keys that page_plan.cpp gives the form's groups, as the page
    // matches by text.
    std::string_view group;
    std::string_view label;
    // The tip of its "Save as part…", as the window's.
    std::string_view saveTip;
};

// In the order of PartKindNames: PartsJson pairs the two by index, so a row out of place would
// give a kind another's words.
constexpr std::array<KindRow, PartKindCount> KindRows = {{
    {"panel", "Panel part",
     "Saves the panel's diagonal, aspect ratio and resolution under a name in your parts file"},
    {"lens", "Lens part", "Saves the lens's focal length, f-number and data under a name in your parts file"},
    {"light", "Lamp part", "Saves the lamp's lumens, size, kind and power under a name in your parts file"},
    {"light-engine", "Fresnel part",
     "Saves the Fresnel beside the lamp and its diagonal under a name in your parts file"},
}};

} // namespace

std::string PartsJson(std::string_view text)
{
    Json kinds = Json::array();
    for (std::size_t kind = 0; kind < PartKindCount; ++kind)
        kinds.push_back({{"kind", PartKindNames[kind]},
                         {"group", KindRows[kind].group},
                         {"label", KindRows[kind].label},
                         {"save_tip", KindRows[kind].saveTip}});
    const PartsFileRead read = ReadPartsFile(text, CheckFieldOption);
    Json parts = Json::array();
    for (const Part& part : read.parts) {
        // Starts as an object, so that a part without texts gives {} and not null.
        Json texts = Json::object();
        for (const auto& [field, value] : FieldTextsOf(part))
            texts[FieldRowOf(field).key] = value;
        parts.push_back({{"kind", NameOf(part.kind)},
                         {"name", part.name},
                         {"source", NameOf(part.source)},
                         {"texts", texts}});
    }
    // Null tells the page the file was read; otherwise the line and the reason.
    const Json fault =
        read.fault == PartsFault::None
            ? Json()
            : Json{{"line", read.line}, {"source", PartsFaultSource(read.fault, read.prescriptionError)}};
    Json unknown = Json::array();
    for (const UnknownKey& key : read.unknownKeys)
        unknown.push_back({{"line", key.line}, {"key", key.key}});
    return Json{{"kinds", kinds}, {"parts", parts}, {"fault", fault}, {"unknown_keys", unknown}}.dump();
}

} // namespace skarvel::planner::web
