// One laser bolt on the shared quadric; left out when there is no quadric.
#pragma once

void DrawBolt();
