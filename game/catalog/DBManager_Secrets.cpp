// Secrets, advert rewards and product bundles.
#include <fmt/format.h>

#include "game/catalog/DBManager.h"

namespace game {

namespace {
// Reads the secrets and products and records what the player gains. A season's level is the
// highest LEVEL among its recorded secrets; GetUserSecret looks up the secret at that level and
// GetUserNextSecret the one above, each using one connection for both steps. The inserts do not
// look for an earlier row, so the reads have to tolerate repeats. Both product reads map their
// columns by position through ProductOfRow, where name, open flag and type are required and the
// other texts may be absent.
CatProduct ProductOfRow(const sql::Statement& q, int seq) {
    CatProduct p;
    p.seq = seq;
    p.productName = q.RequireText(1, "PRODUCT_NAME");
    p.itemNumber = q.Text(2);
    p.popImageName = q.Text(3);
    p.isOpen = q.RequireInt(4, "IS_OPEN") == 1;
    p.catProductType = static_cast<CatProductType>(q.RequireInt(5, "PRODUCT_TYPE"));
    p.messageId = q.Text(6);
    return p;
}

// MAX without GROUP BY gives one row even when nothing matches, and IFNULL turns that into level
// 0. Only TB_USER_SECRET rows count here, so a secret listed merely for its product does not raise
// the level.
int UserLevel(sql::Connection& c, int season) {
    auto q = c.Prepare(fmt::format(
        "SELECT IFNULL(MAX(LEVEL), 0) AS LEVEL FROM TB_USER_SECRET A INNER JOIN TB_SECRET B ON "
        "A.SECRET_SEQ = B.SECRET_SEQ WHERE B.SEASON = {} ORDER BY A.SECRET_SEQ DESC",
        season));
    return q.Step() ? q.Int(0) : 0;
}

// Returns a default Secret when the season has no such level. If several rows match, the last one
// read wins.
Secret SecretAtLevel(sql::Connection& c, int season, int level) {
    Secret s;
    auto q =
        c.Prepare(fmt::format("SELECT SECRET_SEQ, SEASON, LEVEL, VIEW_COUNT FROM TB_SECRET WHERE "
                              "SEASON = {} AND LEVEL = {}",
                              season, level));
    while (q.Step()) {
        if (q.IsNull(0)) continue;
        s.seq = q.Int(0);
        s.season = q.Int(1);
        s.level = q.Int(2);
        s.viewCount = q.Int(3);
    }
    return s;
}
}  // namespace

std::vector<Secret> DBManager::GetListUserSecret() {
    auto c = Open();
    // Distinct: a secret recorded twice is still one gift.
    auto q = c.Prepare(
        "SELECT DISTINCT A.SECRET_SEQ, A.SEASON, A.LEVEL, A.VIEW_COUNT FROM TB_SECRET A LEFT JOIN "
        "TB_USER_SECRET B ON A.SECRET_SEQ = B.SECRET_SEQ WHERE B.USER_SECRET_SEQ IS NOT NULL OR "
        "A.PRODUCT_SEQ IS NOT NULL ORDER BY A.SECRET_SEQ DESC");
    std::vector<Secret> list;
    while (q.Step()) list.push_back({q.Int(0), q.Int(1), q.Int(2), q.Int(3)});
    return list;
}

// The requested number stays in the result even when no row is found, so a set seq does not prove
// that the secret exists.
Secret DBManager::GetSecret(int secretSeq) {
    Secret s;
    s.seq = secretSeq;
    auto c = Open();
    auto q = c.Prepare(fmt::format(
        "SELECT SEASON, LEVEL, VIEW_COUNT FROM TB_SECRET WHERE SECRET_SEQ = {}", secretSeq));
    while (q.Step()) {
        s.season = q.Int(0);
        s.level = q.Int(1);
        s.viewCount = q.Int(2);
    }
    return s;
}

void DBManager::InsertSecret(int secretSeq) {
    RunQuery(fmt::format("INSERT INTO TB_USER_SECRET (SECRET_SEQ) VALUES ({})", secretSeq));
}

int DBManager::GetUserSecretLevelWithSecretSeason(int secretSeason) {
    auto c = Open();
    return UserLevel(c, secretSeason);
}

Secret DBManager::GetUserSecret(int secretSeason) {
    auto c = Open();
    return SecretAtLevel(c, secretSeason, UserLevel(c, secretSeason));
}

// Counts from the highest level held, not from the first gap: with levels 1 and 3 held it looks up
// 4, and with none held it looks up 1. Past the last level the result is a default Secret.
Secret DBManager::GetUserNextSecret(int secretSeason) {
    auto c = Open();
    return SecretAtLevel(c, secretSeason, UserLevel(c, secretSeason) + 1);
}

std::vector<CatProduct> DBManager::GetListCatProduct() {
    auto c = Open();
    auto q = c.Prepare("SELECT * FROM TB_PRODUCT ORDER BY PRODUCT_SEQ DESC");
    std::vector<CatProduct> list;
    while (q.Step()) list.push_back(ProductOfRow(q, q.Int(0)));
    return list;
}

// As in GetSecret, an unknown number comes back with only seq filled in.
CatProduct DBManager::GetCatProduct(int productSeq) {
    CatProduct p;
    p.seq = productSeq;
    auto c = Open();
    auto q = c.Prepare(fmt::format("SELECT * FROM TB_PRODUCT WHERE PRODUCT_SEQ = {}", productSeq));
    while (q.Step()) p = ProductOfRow(q, productSeq);
    return p;
}

void DBManager::InsertGetAdItem(int catPartsItemSeq) {
    RunQuery(fmt::format("INSERT INTO TB_USER_AD_ITEM (CAT_PARTS_ITEM_SEQ) VALUES ({})",
                         catPartsItemSeq));
}

}  // namespace game
