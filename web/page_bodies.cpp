/*
 * Keeps one table of camera bodies for the whole page, with an object that finds none in its place
 * until the first load.
 */
#include "web/page_bodies.h"

#include <memory>

#include "photo/no_bodies.h"

namespace calvora {
namespace {

std::unique_ptr<TableBodies>& Table() {
  static std::unique_ptr<TableBodies> table;
  return table;
}

}  // namespace

std::size_t LoadPageBodies(const std::string& table) {
  // Destroys the previous table, so no pointer or reference to it may outlive a reload.
  Table() = std::make_unique<TableBodies>(table);
  return Table()->size();
}

const TableBodies* LoadedPageBodies() {
  return Table().get();
}

const CameraBodies& PageBodies() {
  static const NoBodies none;
  if (const TableBodies* table = LoadedPageBodies()) return *table;
  return none;
}

}  // namespace calvora
