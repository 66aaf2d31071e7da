// The save-slot screen's reads. Saving, loading, deleting one slot and deleting all slots are
// each one commit already (SaveCatSlotWithGo and LoadCatParts are one transaction, the deletes
// one statement each); what is here keeps paging cheap.
#include <fmt/format.h>

#include "game/catalog/DBManager.h"

namespace game {

std::vector<CatPartsSubItemPtr> DBManager::GetListCatSlotThumbnail(int catSlotSeq) {
    // Within one layer the main cat draws a later group in front and, in one group, a smaller
    // layer seq in front; the thumbnail draws its children in order, so they come back to front.
    auto c = Open();
    auto q = c.Prepare(fmt::format(
        "SELECT A.CAT_PARTS_GROUP, A.CAT_PARTS_KIND_SEQ, A.CAT_PARTS_ITEM_SEQ, "
        "A.CAT_PARTS_SUB_ITEM_SEQ, A.POSITION_X, A.POSITION_Y, A.OVER_TEXT, A.OVER_TEXT_COLOR, "
        "A.OVER_TEXT_STYLE, A.OVER_TEXT_SIZE, B.IMG_NAME, C.ITEM_NUMBER, C.IS_AD, C.IS_PAY, "
        "C.IS_SECRET, C.IS_NEW, C.PRODUCT_SEQ, C.SECRET_SEQ, C.ITEM_THEME, D.FOLDER_NAME, "
        "D.LAYER_ORDER FROM TB_WEAR_CAT_PARTS A INNER JOIN TB_CAT_PARTS_KIND B ON "
        "B.CAT_PARTS_KIND_SEQ = A.CAT_PARTS_KIND_SEQ INNER JOIN TB_CAT_PARTS_ITEM C ON "
        "C.CAT_PARTS_ITEM_SEQ = A.CAT_PARTS_ITEM_SEQ INNER JOIN TB_CAT_PARTS_SUB_ITEM D ON "
        "D.CAT_PARTS_SUB_ITEM_SEQ = A.CAT_PARTS_SUB_ITEM_SEQ WHERE A.CAT_SLOT_SEQ = {} ORDER BY "
        "D.LAYER_ORDER DESC, A.CAT_PARTS_GROUP ASC, A.CAT_PARTS_SUB_ITEM_SEQ DESC",
        catSlotSeq));
    std::vector<CatPartsSubItemPtr> list;
    while (q.Step()) {
        auto kind = std::make_shared<CatPartsKind>(q.Int(1), q.Text(10).value_or(""));
        auto item = std::make_shared<CatPartsItem>(
            q.Int(2), kind, q.Text(11).value_or(""), q.Int(12) == 1, q.Int(13) == 1, q.Int(14) == 1,
            q.Int(15) == 1, q.Int(16), q.Int(17), false, static_cast<CatPartsItemTheme>(q.Int(18)));
        list.push_back(std::make_shared<CatPartsSubItem>(
            q.Int(3), q.Text(19).value_or(""), q.Int(20), catSlotSeq, q.Int(0), item,
            ParseFloatText(q.Text(4).value_or("")), ParseFloatText(q.Text(5).value_or("")),
            q.Text(6), q.Int(7), q.Int(8), q.Int(9)));
    }
    return list;
}

}  // namespace game
