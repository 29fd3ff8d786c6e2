// The Planification window's settings file, "Planification.txt" beside "UserCfg.txt": whether
// its camera follows the calculator, the tool shown, and each field's texts, one field a line:
//   suivi=1
//   unites=ft          (m or ft, only when chosen against the region's default)
//   outil=blur
//   table.aperture=8 11 16
//   camera.size=36<TAB>24
//   camera.body=Nikon D750  (the body last chosen by name)
// A line it cannot read is left out, so a damaged file costs only what it lost.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calvora {

inline constexpr char kPlanningSettingsFile[] = "Planification.txt";

struct PlanningSettings {
  bool following = true;
  std::optional<bool> feet;  // distances in feet; none: as the region has them
  std::string tool;          // the command whose tab is shown; empty: the first
  // "table.aperture": the field's texts, one per box.
  std::map<std::string, std::vector<std::string>> fields;
};

std::string WritePlanningSettings(const PlanningSettings& settings);
PlanningSettings ReadPlanningSettings(std::string_view content);

// The file of the current directory: the defaults when it is missing or unreadable.
PlanningSettings LoadPlanningSettings(const std::string& fileName = kPlanningSettingsFile);
// Replaces the file whole (settings/atomic_write.h); throws SettingsError.
void SavePlanningSettings(const PlanningSettings& settings,
                          const std::string& fileName = kPlanningSettingsFile);

}  // namespace calvora
