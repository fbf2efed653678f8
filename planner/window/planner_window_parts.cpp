/*
 * Connects the parts library to the window's form, session and undo history. Choosing a part hands
 * its lens surfaces and description to the session, types its texts into the fields, then
 * recomputes and records the outcome. Saving goes the other way: a part is built from the
 * session's input and shown solution and written to the user's parts file. A successful save loads
 * the library again, so that parts_ and the form both hold the new part.
 */
#include "planner/window/planner_window.h"

#include "common/delivery.h"
#include "planner/parts/part_of_plan.h"
#include "planner/window/part_texts.h"
#include "planner/window/plan_form.h"
#include "planner/window/user_parts_file.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>
#include <string_view>

namespace skarvel::planner {
namespace {

QString PartsText(const char* text)
{
    return QCoreApplication::translate("PlannerParts", text);
}

// A lens part is described the way its values describe it: by its surfaces,
// a measurement, its data sheet, or its focal length alone.
LensDescription DescriptionOf(const Part& part)
{
    // The first match wins: a part with surfaces and "lens-measured" is a Prescription, and one
    // with "lens-measured" and "lens-length" is Measured.
    if (!part.surfaces.empty())
        return LensDescription::Prescription;
    const auto has = [&part](std::string_view option) {
        return std::any_of(part.values.begin(), part.values.end(),
                           [option](const PartValue& value) { return value.option == option; });
    };
    if (has("lens-measured"))
        return LensDescription::Measured;
    if (has("lens-length") || has("lens-panel-focus") || has("lens-screen-focus"))
        return LensDescription::DataSheet;
    return LensDescription::Thin;
}

} // namespace

void PlannerWindow::LoadPartsLibrary()
{
    parts_ = LoadParts(PartsFilePaths(), CheckFormOption);
    form_->ShowParts(parts_);
}

// The part's values go into their fields as if typed, all in one step of undo.
void PlannerWindow::OnPartChosen(PartKind kind, const QString& name)
{
    const Part* const part = parts_.Find(kind, name.toStdString());
    // A name the library does not hold leaves the plan and the history untouched.
    if (!part)
        return;
    if (kind == PartKind::Lens) {
        if (!part->surfaces.empty())
            session_.SetPrescription(part->surfaces);
        session_.Describe(DescriptionOf(*part));
    }
    for (const auto& [field, text] : FormTextsOf(*part))
        session_.Type(field, text);
    // Called once, after the last field, rather than for each text typed.
    Recompute();
    history_.EndTyping();
    history_.Record(session_.Document(), std::nullopt);
    ShowHistory();
}

void PlannerWindow::OnSavePart(PartKind kind)
{
    const std::string name = NameOfPart(prompts_->PartName(this).toStdString());
    if (name.empty())
        return;
    const Part part = PartOfPlan(kind, name, session_.Input(), session_.ShownSolution());
    if (part.values.empty()) {
        prompts_->ShowError(
            this, PartsText(QT_TRANSLATE_NOOP("PlannerParts",
                                              "The plan has none of this part's values to save yet.")));
        return;
    }
    // An empty reason means the part was saved; otherwise the library stays as loaded.
    const QString reason = SaveUserPart(part, QString::fromStdString(UserPartsFilePath()), CheckFormOption);
    if (!reason.isEmpty()) {
        prompts_->ShowError(this, reason);
        return;
    }
    LoadPartsLibrary();
}

} // namespace skarvel::planner
