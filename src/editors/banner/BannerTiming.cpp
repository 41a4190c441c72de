/*
 * Computes each screen's total as the sum of its timing boxes plus pieces times delay. Pieces come
 * from the text only for effects that break text apart. updateScreenTotals recomputes every
 * screen, so a caller that changes one screen's fields or text need not say which.
 */
#include "editors/banner/BannerTiming.h"

#include "editors/banner/BannerRecordNames.h"
#include "editors/banner/BannerTextEffects.h"

namespace vimbel {

int screenTextPieces(const Model& model, const BannerDialog& dialog, int screen) {
  const ObjectRecord* object = model.findObject(bannerRecordName("Object", screen));
  const int lineCount = object != nullptr ? object->looks[0].lineCount : 1;
  // One line splits into letters, counted by string length with spaces included, so "SALE!" counts
  // 5; text of several lines counts its lines instead, e.g. 3.
  return lineCount == 1 ? static_cast<int>(dialog.screen(screen).text.size()) : lineCount;
}

int screenTimedPieces(const Model& model, const BannerDialog& dialog, int screen) {
  return breaksTextApart(dialog.screen(screen).textEffect)
             ? screenTextPieces(model, dialog, screen)
             : 0;
}

void updateScreenTotals(const Model& model, BannerDialog& dialog) {
  for (int screen = 1; screen <= bannerScreenCount; ++screen) {
    BannerScreen& fields = dialog.screen(screen);
    const int pieces = screenTimedPieces(model, dialog, screen);
    // E.g. transition 1, wait 0.5, effect 2, 10 pieces at 0.25, hold 1 and cleared 1 give 8.
    fields.total = fields.transitionDuration + fields.wait + fields.effectDuration +
                   static_cast<float>(pieces) * fields.delay + fields.hold + fields.cleared;
  }
}

}  // namespace vimbel
