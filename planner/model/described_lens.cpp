#include "planner/model/described_lens.h"

#include "planner/model/field_table.h"
#include "planner/model/measured_lens.h"
#include "planner/model/prescription.h"

#include <cmath>
#include <utility>

namespace skarvel::planner {
namespace {

bool UsableLength(const std::optional<double>& value)
{
    return value && std::isfinite(*value) && *value > 0.0;
}

// The measurement's lens, or its faults. Focus distances, the length and the
// lamp's two distances that are not positive are refused by CheckInput with
// every other value; here only what the measurement itself rules out: a
// missing focus distance, and the lamp or its picture not beyond their focal
// points (MeasureLens's reasons).
std::optional<Lens> MeasuredLensOf(const PlanInput& input, std::vector<Problem>& problems)
{
    const LensData& data = input.lensData;
    const LampSighting& sighting = *input.lampSighting;
    bool usable = true;
    for (const auto& [field, value] : {std::pair{Field::LensPanelFocus, data.panelFocus},
                                       std::pair{Field::LensScreenFocus, data.screenFocus}}) {
        if (!value)
            problems.push_back({field, Reason::MeasurementNeedsFocus});
        usable = usable && UsableLength(value);
    }
    usable = usable && UsableLength(sighting.lamp) && UsableLength(sighting.picture) &&
             (!data.length || UsableLength(data.length));
    if (!usable)
        return std::nullopt;
    const MeasuredLens measured = MeasureLens(
        {*data.panelFocus, *data.screenFocus, sighting.lamp, sighting.picture, data.length.value_or(0.0)});
    for (const MeasurementFault fault : measured.faults) {
        switch (fault) {
        case MeasurementFault::LampNotBeyondScreenFocus:
            problems.push_back({Field::LensLampDistance, Reason::NotBeyondMeasuredFocus, sighting.lamp,
                                *data.screenFocus, Field::LensScreenFocus});
            break;
        case MeasurementFault::PictureNotBeyondPanelFocus:
            problems.push_back({Field::LensLampPicture, Reason::NotBeyondMeasuredFocus, sighting.picture,
                                *data.panelFocus, Field::LensPanelFocus});
            break;
        // Ruled out above: every value is finite and positive.
        case MeasurementFault::NotFinite:
        case MeasurementFault::PanelFocusNotPositive:
        case MeasurementFault::ScreenFocusNotPositive:
        case MeasurementFault::LengthNegative:
            problems.push_back({Field::Givens, Reason::OutOfRange});
            break;
        }
    }
    return measured.lens;
}

// The traced lens, or why the surfaces give none. The prescription gives
// the length and both focus distances, so none may be given beside it.
std::optional<Lens> PrescribedLensOf(const PlanInput& input, std::vector<Problem>& problems)
{
    for (const Field field :
         {Field::LensLength, Field::LensPanelFocus, Field::LensScreenFocus, Field::LensLampDistance}) {
        if (const std::optional<double> value = ValueOf(input, field))
            problems.push_back({field, Reason::GivenByPrescription, *value});
    }
    const TracedLens traced = TraceSurfaces(*input.prescription);
    if (!traced.lens) {
        Problem problem{Field::Givens, Reason::PrescriptionUnusable, static_cast<double>(traced.surface)};
        problem.prescriptionError = traced.error;
        problems.push_back(problem);
    }
    return traced.lens;
}

} // namespace

std::optional<Lens> DescribedLens(const PlanInput& input, std::vector<Problem>& problems)
{
    const LensDescription description = input.Description();
    if (description != LensDescription::Measured && description != LensDescription::Prescription)
        return std::nullopt;
    const std::size_t before = problems.size();
    const std::optional<Lens> lens = description == LensDescription::Measured
                                         ? MeasuredLensOf(input, problems)
                                         : PrescribedLensOf(input, problems);
    if (const auto f = input.given[IndexOf(Field::FocalLength)])
        problems.push_back(
            {Field::FocalLength, Reason::FocalLengthFromLens, *f, lens ? lens->focalLength : 0.0,
             description == LensDescription::Measured ? Field::LensLampDistance : Field::Givens});
    return problems.size() == before ? lens : std::nullopt;
}

} // namespace skarvel::planner
