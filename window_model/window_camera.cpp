// The window's camera, read off its controls with the numbers of the lists' fixed entries.
#include "window_model/window_camera.h"

#include <cstddef>
#include <span>

#include "calc/extended/number_display.h"
#include "calc/tables.h"

namespace calvora {

WindowCamera CameraOfWindow(const Controls& controls, std::string_view separator) {
  WindowCamera camera{controls.itemIndex(List::Format), {}, {}, {}, {}};
  // The entry after the fixed formats is "Autre Format (mm)".
  if (camera.format == static_cast<int>(FixedFormatEntries().size())) {
    camera.larg = controls.text(Edit::FrmH);
    camera.haut = controls.text(Edit::FrmV);
  }
  const std::span<const ValueEntry> focals = FixedFocalEntries();
  const int focal = controls.itemIndex(List::Focale);
  if (OnLastEntry(controls, List::Focale)) {
    camera.focal = controls.text(Edit::FocDiff);
  } else if (focal >= 0 && static_cast<std::size_t>(focal) < focals.size()) {
    camera.focal = FormatGeneral(focals[static_cast<std::size_t>(focal)].value, 4, separator);
  }
  if (controls.radioIndex() == 1) camera.coc = controls.text(Edit::CConf);
  return camera;
}

}  // namespace calvora
