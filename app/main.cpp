// Process entry of Calvora.
#include "app/application.h"

int main(int argc, char** argv) {
  return calvora::RunCalvora(argc, argv);
}
