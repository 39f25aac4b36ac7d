#pragma once

namespace sorvanta {

// Gives the application, once it exists, the catalogues prepare_language loaded, for every
// translate call of the window, and the language's direction: right to left for Arabic.
void install_language();

}  // namespace sorvanta
