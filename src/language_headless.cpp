#include "language.h"

namespace sorvanta {

// A build without Qt has no catalogue reader: its terminal speaks the English source texts.
void prepare_language(const std::string&, std::ostream&) {}

std::string current_language() { return "en"; }

}  // namespace sorvanta
