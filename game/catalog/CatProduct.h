#pragma once
// One product bundle shown in the Special kind.
#include <optional>
#include <string>

namespace game {

enum class CatProductType : int { ADS = 1, SECRET = 2, ITEM = 3 };

struct CatProduct {
    using CatProductType = game::CatProductType;

    int seq = 0;
    std::string productName;
    std::optional<std::string> itemNumber;
    std::optional<std::string> popImageName;
    std::optional<std::string> messageId;
    bool isOpen = false;
    CatProductType catProductType = CatProductType::ADS;
};

}  // namespace game
