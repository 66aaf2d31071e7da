#pragma once
// The catalog and save database: start-up of the working copy, catalog queries, the worn-parts
// store, secrets, advert rewards, products and the catalog update from CSV data.
//
// A component so scene objects can carry it, but it needs no scene: it keeps no state between
// calls, and every operation opens its own connection and closes it before it returns, also
// when it fails. Statement failures pass to the caller as sql::SqlError; a
// failing batch commits nothing.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/catalog/CSVReader.h"
#include "game/catalog/CatParts.h"
#include "game/catalog/CatPartsItem.h"
#include "game/catalog/CatPartsKind.h"
#include "game/catalog/CatPartsSource.h"
#include "game/catalog/CatPartsSubItem.h"
#include "game/catalog/CatProduct.h"
#include "game/catalog/Secret.h"
#include "game/catalog/Sqlite.h"

namespace platform {
class PackagedFileRequest;
}

namespace game {

enum class DevicePlatform { Android, IOS, Other };

class DBManager : public engine::Component {
  public:
    static constexpr std::string_view FILE_NAME = "dressup.s3db";
    static constexpr int DB_VERSION_ANDROID = 1;
    static constexpr int DB_VERSION_IOS = 1;
    static constexpr std::string_view DB_VERSION_KEY = "DB_VERSION";

    // Where the files live. Defaults: this desktop, the engine's folders. Tests and mobile
    // builds replace it.
    struct Environment {
        DevicePlatform platform = DevicePlatform::Other;
        std::filesystem::path persistentDataPath;   // empty: engine::Paths::PersistentDataDir()
        std::filesystem::path streamingAssetsPath;  // empty: engine::Paths::StreamingAssetsDir()
        std::filesystem::path dataPath;  // application data path (Android package, iOS bundle)
        std::shared_ptr<platform::PackagedFileRequest> request;  // empty: the desktop reader
        // World units per unit of the canvas overlay texts sit on: the store keeps texts in
        // world units. Set by the screen that measures that canvas; 0 until then (saving a
        // text fails rather than put it at the origin).
        float textCanvasScale = 0;
        // Writes a whole file atomically; empty: engine::Paths::WriteText. Tests inject a full
        // disk here.
        std::function<bool(const std::filesystem::path&, std::string_view, std::string*)> writeFile;
    };
    static Environment& Env();
    // While alive, Env() on this thread is `env`: a worker keeps the folders it started with.
    class ThreadEnvironment {
      public:
        explicit ThreadEnvironment(Environment env);
        ~ThreadEnvironment();
        ThreadEnvironment(const ThreadEnvironment&) = delete;
        ThreadEnvironment& operator=(const ThreadEnvironment&) = delete;

      private:
        Environment env_;
        Environment* previous_;
    };
    static std::filesystem::path WorkingCopyPath();
    static std::filesystem::path PackagedCopyPath();

    // --- Database file and access
    // Why the last Init answered false, or what it had to mend before answering true; the
    // intro screen tells the player.
    enum class StartProblem {
        None,
        StorageFull,         // the copy could not be written (full storage, read-only folder)
        Unreadable,          // the working copy exists but cannot be read
        BrokenInstallation,  // the packaged database is missing or damaged
    };
    struct StartReport {
        StartProblem problem = StartProblem::None;
        // Ready, but a start-up write failed: nothing can be saved until space is freed.
        bool savingBlocked = false;
        // A damaged working copy was replaced; it was kept under this name.
        std::filesystem::path damagedCopy;
        // The player's rows carried over from the damaged copy.
        int keptCatParts = 0;  // worn layers of the main cat and the saved slots
        int keptRewards = 0;   // advert rewards and secrets held
        std::string detail;    // for the log
    };
    static const StartReport& LastStart();

    void Init(const std::function<void(bool)>& callback);
    void CopyDB(const std::function<void(int)>& callback);
    void CopyFile(const std::filesystem::path& path, std::function<void(bool)> callback);
    void DBUpdateAndroid();
    void DBUpdateIOS();
    std::string GetConnectionString() const;
    void RunQuery(const std::string& sqlQuery);

    // --- Catalog queries
    void InitCatParts();
    std::vector<CatPartsKindPtr> GetListCatPartsKind();
    std::vector<CatPartsItemPtr> GetListCatPartsItem(const CatPartsKindPtr& catPartsKind);

    // --- Worn parts
    void AddCatParts(const CatParts& catParts);
    void AddCatParts(const std::vector<const CatParts*>& listCatParts);
    void UpdateCatParts(const CatParts& catParts);
    // The positions (and texts) of a placement's layers, one update per layer, in one
    // transaction, so a drag's end is stored whole or not at all (DBManager_Move.cpp).
    void UpdateCatParts(const std::vector<const CatParts*>& listCatParts);
    void DeleteCatParts(const CatParts& catParts);
    void DeleteCatParts(int catSlotSeq, const std::vector<int>& listCatPartsGroup);
    void DeleteCatPartsWithCatSlotSeq(int catSlotSeq);
    // Deletes the slot's groups `listOldGroup` and adds `listCatParts` in one transaction.
    void ReplaceCatPartsGroups(int catSlotSeq, const std::vector<int>& listOldGroup,
                               const std::vector<const CatParts*>& listCatParts);
    void DeleteAllCatPartsOnCatSlot();
    void SaveCatPartsWithList(const std::vector<CatPartsSubItemPtr>& listCatPartsSubItem,
                              int catSlotSeq);
    void SaveCatPartsWithGo(const CatPartsSource& go, int catSlotSeq);
    // Empties the slot and saves the trees into it in one transaction, so a slot never holds
    // half a cat (Delete + SaveCatPartsWithGo per tree would be one commit each).
    void SaveCatSlotWithGo(int catSlotSeq, const std::vector<const CatPartsSource*>& listGo);
    // Empties the slot and stores the layers in one transaction.
    void ReplaceCatPartsWithList(const std::vector<CatPartsSubItemPtr>& listCatPartsSubItem,
                                 int catSlotSeq);
    void LoadCatParts(int catSlotSeq);
    std::vector<CatPartsSubItemPtr> GetListMainWearCatParts(bool isBg);
    std::vector<CatPartsSubItemPtr> GetListWearCatPartsWithCatSlotSeq(int catSlotSeq);
    CatPartsSubItemPtr GetCatPartsSubItem(int catPartsSubItemSeq, int catSlotSeq, int catPartsGroup,
                                          const CatPartsItemPtr& catPartsItem);
    std::vector<CatPartsSubItemPtr> GetCatPartsSubItem(const CatPartsItemPtr& catPartsItem,
                                                       int catSlotSeq);
    void UpdateListRemoveCatPartsKind();

    // --- One pick of an item, all of its store work in one transaction (DBManager_Pick.cpp).
    // The statements run in the pick's order on one connection opened by BeginPick; nothing is
    // kept unless Commit runs, so a failed or killed pick leaves the stored cat as it was.
    class PickTransaction {
      public:
        PickTransaction(PickTransaction&&) noexcept = default;
        PickTransaction& operator=(PickTransaction&&) = delete;
        ~PickTransaction();

        void DeleteCatParts(int catSlotSeq, const std::vector<int>& listCatPartsGroup);
        // The item's layers under the slot's next group number, as the rows stand now.
        std::vector<CatPartsSubItemPtr> GetCatPartsSubItem(const CatPartsItemPtr& catPartsItem,
                                                           int catSlotSeq);
        void AddCatParts(const std::vector<const CatParts*>& listCatParts);
        // The hidden kinds the main cat's rows give now (not yet installed in CatInfo).
        std::map<int, int> GetListRemoveCatPartsKind();
        void Commit();
        // The same commit on the committer thread (sql::CommitInBackground): the frame does
        // not wait for the disk; the next store operation does.
        sql::PendingCommit CommitInBackground();

      private:
        friend class DBManager;
        explicit PickTransaction(sql::Connection connection);
        sql::Connection c_;
        bool open_ = false;
    };
    PickTransaction BeginPick();

    // --- Save slots (DBManager_Slots.cpp)
    // What a slot's thumbnail draws, in one query and without the removal rules: every worn
    // layer of the slot back to front as the main cat draws it (layer order highest first,
    // then group, then layer seq highest first).
    std::vector<CatPartsSubItemPtr> GetListCatSlotThumbnail(int catSlotSeq);

    // --- Secrets, advert rewards, products
    std::vector<Secret> GetListUserSecret();
    Secret GetSecret(int secretSeq);
    void InsertSecret(int secretSeq);
    int GetUserSecretLevelWithSecretSeason(int secretSeason);
    Secret GetUserSecret(int secretSeason);
    Secret GetUserNextSecret(int secretSeason);
    std::vector<CatProduct> GetListCatProduct();
    CatProduct GetCatProduct(int productSeq);
    void InsertGetAdItem(int catPartsItemSeq);

    // --- Catalog update from the packaged CSV tables "Data/item" and "Data/sub_item_position".
    // Returns what it wrote (items, positions); throws on any error with nothing written.
    struct UpdateSummary {
        int items = 0;
        int positions = 0;
    };
    UpdateSummary DBUpdateTest();
    // The update's one batch from rows read untyped; throws when a row does not check.
    static std::string UpdateBatch(const std::vector<CSVReader::Row>& items,
                                   const std::vector<CSVReader::Row>& positionRows,
                                   const std::set<int>& kinds, UpdateSummary& summary);

    static std::string CreateQueryInsertItem(int catPartsItemSeq, int catPartsKindSeq,
                                             int itemNumber, int isAd, int isPay, int isSecret,
                                             int isNew);
    static std::string CreateQueryInsertItemWithTheme(int catPartsItemSeq, int catPartsKindSeq,
                                                      int itemNumber, int isAd, int isPay,
                                                      int isSecret, int isNew,
                                                      CatPartsItemTheme catPartsItemTheme);
    static std::string CreateQueryInsertPayItem(int catPartsItemSeq, int catPartsKindSeq,
                                                int itemNumber, int productSeq);
    static std::string CreateQueryInsertItemPosition(int catPartsItemSeq, int catPartsSubItemSeq,
                                                     int positionX, int positionY);
    static std::string CreateQueryInsertItemRemoveCatParts(int catPartsItemSeq,
                                                           int catPartsKindSeq);
    static std::string CreateQueryClearNew();

    // Value rules of the statement texts.
    static std::string FloatText(float value);
    static float ParseFloatText(std::string_view text);
    static std::string ItemNumberText(int itemNumber);  // 7 -> "0007"

  private:
    sql::Connection Open() const;
    // The update of one layer's worn row; its one placeholder takes the record's text.
    static std::string UpdateCatPartsStatement(const CatParts& catParts);
    void PrepareStartState(bool freshCopy);
    // --- Start-up checks and repairs (DBManager_Startup.cpp)
    enum class CopyState { Good, Damaged, Unreadable };
    static StartReport& MutableStart();
    // Saves what the start-up changed in the preferences (the version key); a refusal is told
    // as a refused start-up write is.
    static void SaveStartPreferences();
    static void StoreVersionOne();
    static CopyState CheckWorkingCopy(std::string* why);
    // The packaged copy's bytes, read at once or (Android) through the request on a later frame;
    // no value with *error when it cannot be read or fails the database checks.
    void FetchPackaged(
        std::function<void(std::optional<std::string> bytes, std::string error)> done);
    // The bytes hold a database with the catalog tables that passes quick_check.
    static bool CheckDatabaseBytes(const std::string& bytes, std::string* why);
    static bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes,
                               std::string* why);
    static void RemoveLeftovers();
    // Installs `packaged` in place of a damaged working copy with what can be read of the
    // player's rows; false (with *why) when the new copy cannot be written.
    bool ReplaceDamagedCopy(const std::string& packaged, std::string* why);
    // Whether the slot's stored rows are exactly these layers (no rewrite needed).
    bool SlotHolds(int catSlotSeq, const std::vector<CatPartsSubItemPtr>& layers);
    std::vector<CatPartsSubItemPtr> ReadWornRows(sql::Connection& c, int catSlotSeq,
                                                 std::string_view ending);
    // The kinds an item hides while it is worn (TB_REMOVE_CAT_PARTS).
    static std::vector<int> ReadRemoveRules(sql::Connection& c, int catPartsItemSeq);
    static std::vector<CatPartsSubItemPtr> ReadCatPartsSubItem(sql::Connection& c,
                                                               const CatPartsItemPtr& catPartsItem,
                                                               int catSlotSeq);
    static std::map<int, int> ReadListRemoveCatPartsKind(sql::Connection& c);
    // Inserts the rows on an open connection, inside the caller's transaction.
    static void InsertCatParts(sql::Connection& c,
                               const std::vector<const CatParts*>& listCatParts);
};

}  // namespace game
