// The step driver (see session.h).
#include "session.h"

#include <stdexcept>

#include "core/numtext.h"
#include "core/random.h"
#include "session/vacuum.h"

namespace orvane {

namespace {
// The step counter wraps instead of overflowing: a counter past 2^31 - 1 is of no use to anyone,
// but it must not be undefined behaviour.
int32_t Increment(int32_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v) + 1u); }
}  // namespace

Session::Session(IWindow& window) : window_(window) { Resize(90, 90); }

void Session::Resize(int32_t columns, int32_t rows) { ResizeBoard(board, columns, rows); }

void Session::Spray() {
    orvane::Spray(board, SharedRandom());
    window_.RepaintGrid();
}

void Session::ClearBoard() {
    board.Cells.Fill(0);
    board.Trail.Fill(0);
    StepNo = 0;
    ShowStepNo();
    for (int panel = 3; panel <= 5; ++panel) window_.SetStatusText(panel, Message());
    window_.RepaintGrid();
}

void Session::SelectFieldKind(FieldKindId kind) {
    switch (kind) {
        case FieldKindId::Life:
            window_.ShowFieldKind(kind, Message(MessageKey::CaptionLife));
            if (!LifeField) LifeField = std::make_unique<CovLifeFast>();
            FieldKind = LifeField.get();
            break;
        case FieldKindId::Gravity:
            window_.ShowFieldKind(kind, Message(MessageKey::CaptionGravity));
            if (!GravityField) GravityField = std::make_unique<CovGravityFast>();
            FieldKind = GravityField.get();
            break;
        case FieldKindId::Potential:
            window_.ShowFieldKind(kind, Message(MessageKey::CaptionPotential));
            PotentialField = std::make_unique<CovGravityTrue>();
            FieldKind = PotentialField.get();
            break;
    }
    Kind = kind;
}

void Session::DoStep() {
    const int32_t stepNo = StepNo;
    StepNo = Increment(StepNo);
    Progress.Report(StepProgress::Quiet, 0, 0);
    Progress.serial.fetch_add(1, std::memory_order_relaxed);
    // The last counts stay for whoever asks how long the step was; only the phase ends.
    struct Quiet {
        StepProgress& progress;
        ~Quiet() { progress.phase.store(StepProgress::Quiet, std::memory_order_relaxed); }
    } quiet{Progress};
    StepContext context{&Progress, &window_};
    context.shown = PotentialFieldCurrent() && ShownPotentialStep();
    StepCounts counts;
    try {
        counts = FieldKind->Step(board, {PrevPopulation, Births, Deaths}, context);
    } catch (const StepCancelled&) {
        // The rule has put back what it changed; the step is not counted either.
        StepNo = stepNo;
        window_.RepaintGrid();
        throw;
    }
    Births = counts.Births;
    Deaths = counts.Deaths;
    if (PotentialFieldCurrent()) ShowPotentialStatus();
    if (window_.VacuumOn()) orvane::Vacuum(board, SharedRandom(), Births);
    Display(counts.Population);
    PrevPopulation = counts.Population;
}

bool Session::ShownPotentialStep() {
    int32_t N = 0;
    return TryStrToInt(window_.ShowStepText(), N) && N != 0 && int64_t{StepNo} % N == 0;
}

void Session::ShowPotentialStatus() {
    // A zero period has no remainder to take; 64-bit arithmetic keeps StepNo mod -1 and
    // N - remainder defined for every 32-bit input.
    const int64_t N = StrToInt(window_.ShowStepText());
    if (N == 0) throw MessageError(Message(MessageKey::DivisionByZero));
    const int64_t remainder = static_cast<int64_t>(StepNo) % N;
    window_.SetStatusText(0, Message(MessageKey::StatusStepOf, {StepNo, N - remainder}));
    if (remainder != 0) return;

    window_.SetStatusText(3, Message(MessageKey::StatusTime, {FormatSci(PotentialField->Time, 5)}));
    // Taken within the step, unless the box was changed while it ran.
    const std::optional<CovGravityTrue::Totals>& taken = PotentialField->ShownStepTotals();
    const CovGravityTrue::Totals t = ShownTotals =
        taken ? *taken : PotentialField->EnergyAndMomentum();
    window_.SetStatusText(4, Message(MessageKey::StatusEnergy, {FormatSci(t.E, 6)}));
    window_.SetStatusText(
        5, Message(MessageKey::StatusMomentum, {FormatSci(t.Px, 3), FormatSci(t.Py, 3)}));
}

void Session::ShowStepNo() { window_.SetStatusText(0, Message(MessageKey::StatusStep, {StepNo})); }

void Session::ShowLoadedTime(double time) {
    window_.SetStatusText(3, Message(MessageKey::StatusTime, {FormatSci(time, 4)}));
}

void Session::ShowLoadNote(const Message& note) { window_.SetStatusText(2, note); }

StepFigures Session::Figures(int32_t population) const {
    StepFigures f;
    f.StepNo = StepNo;
    f.Kind = Kind;
    f.Population = population;
    f.Births = Births;
    f.Deaths = Deaths;
    if (PotentialFieldCurrent()) {
        // The step has just written these sums to the status bar: they are not summed again.
        const CovGravityTrue::Totals& totals = ShownTotals;
        f.Time = PotentialField->Time;
        f.Energy = totals.E;
        f.MomentumX = totals.Px;
        f.MomentumY = totals.Py;
    }
    return f;
}

void Session::Display(int32_t population) {
    int32_t n = 0;
    if (!TryStrToInt(window_.ShowStepText(), n) || n == 0) return;
    if (n != -1 && StepNo % n != 0) return;

    const int32_t blue = SharedRandom().NextInt(255);
    const int32_t green = SharedRandom().NextInt(255);
    const int32_t red = ((StepNo % 255) + 255) % 255;
    window_.SetIndicatorColor(static_cast<TColor>(red + 256 * green + 65536 * blue));
    window_.RepaintGrid();
    if (OnShownStep) OnShownStep(*this);

    window_.SetStatusText(0, Message(MessageKey::StatusStep, {StepNo}));
    window_.SetStatusText(1, Message(MessageKey::StatusPopulation, {population}));
    if (window_.WantsStepFigures()) window_.StepShown(Figures(population));
    if (PotentialFieldCurrent()) {
        window_.SetStatusText(2, Message(MessageKey::StatusClusters, {Births}));
        return;
    }
    window_.SetStatusText(2, Message(MessageKey::StatusBirthsDeaths,
                                     {Births, Deaths, int64_t{Births} - Deaths}));
    if (PrevPopulation == 0 && population > 0)
        window_.SetStatusText(3, Message(MessageKey::StatusBirthStep, {StepNo}));
    else if (PrevPopulation > 0 && population == 0)
        window_.SetStatusText(4, Message(MessageKey::StatusDeathStep, {StepNo}));
    else if (PrevPopulation == population && population != 0)
        window_.SetStatusText(5, Message(MessageKey::StatusStationaryStep, {StepNo}));
}

}  // namespace orvane
