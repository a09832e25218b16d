#include "chakra/ChakraSpriteL.h"

#include "shell/ShellParts.h"
#include "chakra/Chakra.h"

namespace cr {

void SecondChakraMarker::changeChakra() {
  if (app.chakra.showHideChakra(true, isB_, myRenderer))
    app.chakra.showBounds(myObject, myRenderer, !isB_, 1);
}

}  // namespace cr
