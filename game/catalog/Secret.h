#pragma once
// One gift of the secret series; seq 0 stands for no secret.

namespace game {

struct Secret {
    int seq = 0;
    int season = 0;
    int level = 0;
    int viewCount = 0;
};

}  // namespace game
