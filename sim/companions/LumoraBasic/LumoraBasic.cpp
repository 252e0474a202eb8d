#include "companions/Lumora/Streaming.cpp"
