// The elements' own pictures: the menu items' check marks and the edge strips of the framed
// container panel.
#pragma once

namespace shell {

// Registers them with the picture registry (resources/pictures).
void RegisterElementPictures();

}  // namespace shell
