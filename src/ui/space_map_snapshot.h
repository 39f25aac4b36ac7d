#pragma once

namespace sorvanta::ui {

class SorvantaApp;

// For end-to-end tests of the real window, as snapshot_first_scan: when SORVANTA_SPACE_MAP names a
// folder or drive and SORVANTA_SPACE_MAP_SNAPSHOT a path prefix, the window opens on the Space Map
// tab measuring that folder, and once the map is drawn writes <prefix>.png (the window's grab), <prefix>-tiles.png (the map's) and
// <prefix>.txt (the tab's status line). Without the variables nothing happens.
void snapshot_space_map(SorvantaApp& window);

}  // namespace sorvanta::ui
