// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/page_snapshot.h"

#include "calc/page.h"
#include "calc/params.h"
#include "calculators/calculator.h"
#include "patterns/pattern_json.h"
#include "patterns/receive_screen.h"

namespace {

struct PageSnapshot {
  int16_t calculator;
  uint32_t computation;  // PageComputations when it was taken
  PageDesign design;
  std::optional<PatternOutcome> pattern;  // the last one made
};

std::optional<PageSnapshot> Snapshot;

// The snapshot of the page in use, taken again when the page has computed since; null off
// a calculator page. A computation that gave the same design (the page drawn anew after the
// pattern screen) keeps the snapshot and its report.
PageSnapshot* CurrentSnapshot() {
  if (!IsCalculator(CurrentCalc)) return nullptr;
  if (Snapshot && Snapshot->calculator == CurrentCalc && Snapshot->computation == PageComputations)
    return &*Snapshot;
  PageDesign design = CurrentPageDesign();
  if (Snapshot && Snapshot->calculator == CurrentCalc && SameDesign(Snapshot->design, design)) {
    Snapshot->computation = PageComputations;
  } else {
    Snapshot = PageSnapshot{CurrentCalc, PageComputations, std::move(design), std::nullopt};
  }
  return &*Snapshot;
}

// Whether the snapshot's report is kept for the next demand. A simulation that did not end
// in a report (stopped with Esc, too long, nec2c missing) is not: it may be asked for again.
bool Kept(const PageSnapshot& snapshot) {
  return snapshot.pattern && (snapshot.pattern->status == PatternStatus::Made ||
                              PatternMethodOf(snapshot.design) != PatternMethod::Simulation);
}

// The snapshot's report, made on the first demand.
const PatternOutcome& PatternOfSnapshot(PageSnapshot* snapshot) {
  if (!Kept(*snapshot)) snapshot->pattern = PatternOf(snapshot->design);
  return *snapshot->pattern;
}

}  // namespace

bool CurrentPageHasAntenna() {
  const PageSnapshot* snapshot = CurrentSnapshot();
  return snapshot != nullptr && PatternMethodOf(snapshot->design) != PatternMethod::None;
}

PatternStatus CurrentPattern(PatternReport* report, std::string* message) {
  PageSnapshot* snapshot = CurrentSnapshot();
  if (snapshot == nullptr) {
    *message = "no pattern: not on a calculator page";
    return PatternStatus::NotOnPage;
  }
  const PatternOutcome& outcome = PatternOfSnapshot(snapshot);
  if (outcome.status == PatternStatus::Made) {
    *report = outcome.report;
  } else {
    *message = outcome.message;
  }
  return outcome.status;
}

bool CurrentPatternFileText(std::string* text, std::string* message) {
  if (CurrentCalc == NoiseFigureCalculator) return ReceiveSystemText(text, message);
  PatternReport report;
  if (CurrentPattern(&report, message) != PatternStatus::Made) return false;
  *text = PatternJson(report);
  return true;
}

TemplateStatus CurrentTemplate(Drawing* drawing, std::string* message, float sheetMm) {
  PageSnapshot* snapshot = CurrentSnapshot();
  if (snapshot == nullptr) {
    *message = "no template: not on a calculator page";
    return TemplateStatus::NotOnPage;
  }
  const PatternReport* pattern = nullptr;
  if (PatternMethodOf(snapshot->design) == PatternMethod::Aperture) {
    const PatternOutcome& outcome = PatternOfSnapshot(snapshot);
    if (outcome.status == PatternStatus::Made) pattern = &outcome.report;
  }
  return TemplateOf(snapshot->design, pattern, sheetMm, drawing, message);
}

std::optional<WireDesign> CurrentWireDesign() {
  const PageSnapshot* snapshot = CurrentSnapshot();
  if (snapshot == nullptr) return std::nullopt;
  return WireDesignOf(snapshot->design);
}

void ResetPageSnapshot() { Snapshot.reset(); }
