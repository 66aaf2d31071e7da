#pragma once
// The program's version, from the build ("0.1.0").
namespace engine {
const char* Version();
}
