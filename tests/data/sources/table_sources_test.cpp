/*
 * Runs the same fixture tables through the ways of building a data loader: byte pairs, zip
 * archives, enciphered archives and folders, each both synchronous and asynchronous where offered.
 * A loader goes through Load, which fills the shared DataService center and returns its snapshot
 * for comparison with one expected text. The other tests cover key derivation, cipher errors,
 * damaged archives, naming rules, ODS conversion and the copying of resources. The encrypt
 * version, key settings, table path and data center are global state, so the order of calls within
 * a test matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/service/data_service.h"
#include "data/sources/aes_crypto_service.h"
#include "data/sources/data_loader_factory.h"
#include "data/sources/data_service_loader.h"
#include "data/sources/ods_converter.h"
#include "data/sources/table_key.h"
#include "platform/compress/zip_archive.h"
#include "platform/engine/application.h"
#include "platform/engine/resources.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/crypto_error.h"
#include "platform/compress/compress_error.h"
#include "tests/data/fixture_tables.h"
#include "testsupport/damaged_zip.h"

namespace bc::data::test {
namespace {

// GetKey builds the key text from these two names, so the enciphered fixtures and the pinned key
// files open only with this pair.
constexpr std::string_view kProject = "bc-test-project";
constexpr std::string_view kArchive = "tables.zip";

// Names keep a folder and an extension on purpose: the loader has to reduce "Tables/ItemTable.csv"
// to the table name. With with_bom each file starts with the UTF-8 mark EF BB BF, which must not
// end up in the first column's name.
std::vector<NamedBytes> PlainPairs(bool with_bom) {
  std::vector<NamedBytes> pairs;
  for (const auto& name : FixtureTableNames()) {
    Bytes bytes = ReadBytes(FixtureDir() / "tables" / (name + ".csv"));
    if (with_bom) bytes.insert(bytes.begin(), {0xEF, 0xBB, 0xBF});
    pairs.emplace_back("Tables/" + name + ".csv", std::move(bytes));
  }
  return pairs;
}

// Packs the fixture files of one folder as they are. With raw, the Base64 layer is removed first,
// so the entries hold the cipher bytes themselves; this needs a folder whose files are valid
// Base64, as the decoded result is dereferenced unchecked.
Bytes Zip(const std::string& folder, bool raw = false) {
  compress::ZipWriter writer;
  for (const auto& name : FixtureTableNames()) {
    Bytes bytes = ReadBytes(FixtureDir() / folder / (name + ".csv"));
    if (raw) bytes = *crypto::Base64Decode(crypto::AsText(bytes));
    writer.Add(name + ".csv", std::move(bytes));
  }
  return writer.Finish();
}

// Loads into the global center and returns a snapshot of what is there afterwards, so each call
// replaces the tables of the one before. The checks are non-fatal: a failed load reports its
// message here and then usually a second time as a snapshot mismatch in the caller.
std::string Load(IDataLoader& loader) {
  const LoadResult result = DataService<FixtureCenter>::LoadAll(loader, true);
  EXPECT_TRUE(result.Success) << result.ErrorMessage;
  EXPECT_FALSE(result.HasWarning()) << result.WarningMessage;
  const auto center = DataService<FixtureCenter>::GetDataCenter();
  return center ? Snapshot(*center) : "<none>";
}

// A scratch folder at <temp>/bc-tables-<seed>-<test name>/<leaf>. Folders made in one test share
// the parent directory, so each needs its own leaf.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::string& leaf) {
    path_ = std::filesystem::temp_directory_path() /
            ("bc-tables-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name()) /
            leaf;
    // Clears what an interrupted run may have left, since a stray CSV would count as another
    // table.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  // Removes the shared parent, and with it every sibling folder of the same test, so none of them
  // may be used once the first has gone out of scope.
  ~TemporaryFolder() { std::filesystem::remove_all(path_.parent_path()); }
  const std::filesystem::path& Path() const { return path_; }
  void Write(const std::string& name, const Bytes& bytes) const {
    // Binary mode keeps line ends and cipher bytes from being translated on platforms that do so.
    std::ofstream file(path_ / name, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path path_;
};

TEST(TableSources, FixtureLoadsAlikeFromEverySource) {
  auto facade = DataServiceLoader::CreateFromNimbrel<FixtureCenter>();
  EXPECT_EQ(Load(*facade->GetLoaderFromNimbrelAsync(PlainPairs(false)).Result()), kExpectedSnapshot);
  EXPECT_EQ(Load(*facade->GetLoaderFromNimbrelAsync(PlainPairs(true)).Result()), kExpectedSnapshot);
  EXPECT_EQ(Load(*facade->GetLoader(Zip("tables"))), kExpectedSnapshot);
  EXPECT_EQ(Load(*facade->GetLoaderAsync(Zip("tables")).Result()), kExpectedSnapshot);
  EXPECT_EQ(Load(*facade->GetLoaderEncrypt(Zip("enciphered/v1"), kArchive, kProject)), kExpectedSnapshot);
  EXPECT_EQ(Load(*facade->GetLoaderEncryptAsync(Zip("enciphered/v1"), kArchive, kProject).Result()),
            kExpectedSnapshot);
  // This entry point takes cipher bytes directly, hence the archive without the Base64 layer.
  EXPECT_EQ(Load(*DataLoaderFactory::DecryptZipStreamToDataLoaderWithKeyAsync(Zip("enciphered/v1", true), kArchive,
                                                                              kProject)
                      .Result()),
            kExpectedSnapshot);

  // Version 1 selects the V2 key scheme, which the enciphered/v2 files need.
  DataLoaderFactory::SetEncryptVersion(1);
  EXPECT_EQ(Load(*facade->GetLoaderEncrypt(Zip("enciphered/v2"), kArchive, kProject)), kExpectedSnapshot);
  // Back to version 0, because the enciphered folder further down holds v1 files.
  DataLoaderFactory::SetEncryptVersion(0);

  TemporaryFolder plain("csv");
  for (const auto& name : FixtureTableNames()) plain.Write(name + ".csv", ReadBytes(FixtureDir() / "tables" / (name + ".csv")));
  // A file that is not a CSV must be passed over: the snapshot has to stay the same and Load
  // accepts no warning.
  plain.Write("notes.txt", Bytes{'x'});
  DataServiceLoader::SetPath(plain.Path().string());
  EXPECT_EQ(Load(*facade->GetLoaderPath()), kExpectedSnapshot);
  EXPECT_EQ(Load(*facade->GetLoaderPathAsync().Result()), kExpectedSnapshot);

  // The folder's name without extension is the version text: "tables.zip".
  TemporaryFolder enciphered("tables.zip.d");
  for (const auto& name : FixtureTableNames()) {
    enciphered.Write(name + ".csv", ReadBytes(FixtureDir() / "enciphered/v1" / (name + ".csv")));
  }
  EXPECT_EQ(Load(*facade->GetLoaderPathEncrypt(enciphered.Path().string(), kProject)), kExpectedSnapshot);
  EXPECT_EQ(Load(*facade->GetLoaderPathEncryptAsync(enciphered.Path().string(), kProject).Result()),
            kExpectedSnapshot);
}

TEST(TableSources, TheGamesWayLoadsThroughTheFacade) {
  auto facade = DataServiceLoader::CreateFromNimbrel<FixtureCenter>();
  const auto source = facade->GetLoaderFromNimbrelAsync(PlainPairs(true)).Result();
  const LoadResult result = facade->LoadAsync(source, false).Result();
  ASSERT_TRUE(result.Success) << result.ErrorMessage;
  const auto center = DataService<FixtureCenter>::GetDataCenter();
  ASSERT_TRUE(center);
  const auto& items = center->Items;
  EXPECT_EQ(items.Count(), 3u);
  DataContainer<ItemTable>::RowPtr row;
  ASSERT_TRUE(items.TryGetData(2, row));
  EXPECT_EQ(row->StringId, "shield");
  // The row still holds the shield from the lookup above, so this also shows that a failed lookup
  // resets the output to null instead of leaving the old row.
  EXPECT_FALSE(items.TryGetData(99, row));
  EXPECT_EQ(row, nullptr);
  std::vector<std::int32_t> ids;
  for (const auto& item : items.ToList()) ids.push_back(item->Id);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 3}));
  // Compares pointers, not contents: the list and the lookup by id hand out the same row object.
  EXPECT_EQ(items.ToList().front(), items.GetData(1));
}

// "!!!!" has a valid Base64 length but characters outside the alphabet. Decryption then gives no
// text instead of throwing, so the source is still built, with an empty MonsterTable, and the
// failure appears only when the tables are loaded.
TEST(TableSources, AnEncipheredEntryThatIsNotBase64FailsTheLoad) {
  compress::ZipWriter writer;
  for (const auto& name : FixtureTableNames()) {
    if (name == "MonsterTable") {
      writer.AddText(name + ".csv", "!!!!");
    } else {
      writer.Add(name + ".csv", ReadBytes(FixtureDir() / "enciphered/v1" / (name + ".csv")));
    }
  }
  auto facade = DataServiceLoader::CreateFromNimbrel<FixtureCenter>();
  const auto source = facade->GetLoaderEncrypt(writer.Finish(), kArchive, kProject);
  EXPECT_FALSE(source->GetContent("MonsterTable").has_value());
  const LoadResult result = facade->LoadAsync(source, false).Result();
  EXPECT_FALSE(result.Success);
  EXPECT_EQ(result.ErrorMessage, "TemplateLoaderError!\nArgumentNullException: Value cannot be null. (Parameter 'text')\n");
  EXPECT_EQ(DataService<FixtureCenter>::GetDataCenter(), nullptr);
}

// Here the error comes while the source is being built, before any load starts, so the tables
// loaded at the top of the test must survive each refused archive.
TEST(TableSources, AZipEntryThatLiesFailsTheSourceAndKeepsTheLoadedTables) {
  auto facade = DataServiceLoader::CreateFromNimbrel<FixtureCenter>();
  ASSERT_EQ(Load(*facade->GetLoader(Zip("tables"))), kExpectedSnapshot);
  std::vector<std::pair<std::string, Bytes>> entries;
  for (const auto& name : FixtureTableNames()) {
    entries.emplace_back(name + ".csv", ReadBytes(FixtureDir() / "tables" / (name + ".csv")));
  }
  // The refusal must be a CompressionException that names the damaged entry. Any other exception
  // type escapes the lambda and fails the test.
  const auto expect_refused = [](const char* label, const std::function<void()>& build) {
    try {
      build();
      ADD_FAILURE() << label << " built a source";
    } catch (const compress::CompressionException& e) {
      EXPECT_THAT(e.what(), testing::HasSubstr("'MonsterTable.csv'")) << label;
    }
  };
  for (const auto& c : testsupport::EveryZipDamage()) {
    const Bytes archive = testsupport::DamagedZip(entries, c.stored, "MonsterTable.csv", c.damage);
    expect_refused(c.label, [&] { facade->GetLoader(archive); });
    // Result() belongs inside the lambda, so that an error held by the task is raised where it can
    // be caught.
    expect_refused(c.label, [&] { facade->GetLoaderAsync(archive).Result(); });
    const auto center = DataService<FixtureCenter>::GetDataCenter();
    ASSERT_TRUE(center) << c.label;
    EXPECT_EQ(Snapshot(*center), kExpectedSnapshot) << c.label;
  }
  // The counter-check: archives from the same helper without damage load normally, both stored and
  // compressed, so the refusals above are due to the damage and not to the way the archive is put
  // together.
  for (const bool stored : {true, false}) {
    const Bytes untouched = testsupport::DamagedZip(entries, stored, "MonsterTable.csv", testsupport::ZipDamage::None);
    EXPECT_EQ(Load(*facade->GetLoaderAsync(untouched).Result()), kExpectedSnapshot);
  }
}

TEST(TableSources, KeysMatchTheOpensslFixtures) {
  const std::string key = GetKey(kProject, kArchive);
  // The parts are joined by '_' and cut to 32 characters: 15 for the project, 1, 10 for the
  // archive and 1 make 27, which leaves room for 5 characters of the base key, "bc-ta".
  EXPECT_EQ(key, "bc-test-project_tables.zip_bc-ta");
  auto hex = [](const Bytes& bytes) {
    std::string out;
    for (auto b : bytes) out += core::Format("{0:02x}", b);
    return out;
  };
  auto read_hex = [](const char* name) {
    std::ifstream file(FixtureDir() / "enciphered" / name);
    std::string line;
    std::getline(file, line);
    return line;
  };
  EXPECT_EQ(hex(AesCryptoService::KeyBytes(key, AesCryptoService::Version::V1)), read_hex("v1_key.hex"));
  // The key text is fetched again after the switch, so that it and the key bytes both belong to
  // the new version.
  DataLoaderFactory::SetEncryptVersion(1);
  EXPECT_EQ(hex(AesCryptoService::KeyBytes(GetKey(kProject, kArchive), AesCryptoService::Version::V2)),
            read_hex("v2_key.hex"));
}

TEST(TableSources, KeySettingsAndNonAsciiProjectIds) {
  TableKeySettings::SetBaseKey("0123456789abcdefghijkl");
  TableKeySettings::SetSeparator('#');
  // 4 characters of prefix and 22 of base key make 26, which is under the limit of 32, so nothing
  // is cut.
  EXPECT_EQ(GetKey("p", "v"), "p#v#0123456789abcdefghijkl");
  // Cut to 32 characters counted in UTF-16 units; the key must still be 32 bytes.
  const std::string korean = "프로젝트";
  // In UTF-16 units this is 4 + 1 + 10 + 1 = 16, plus 16 of the base key. In UTF-8 each Hangul
  // syllable takes 3 bytes, so the same key is 28 + 12 = 40 bytes long. V1 must refuse it rather
  // than use a key of the wrong size.
  const std::string key = GetKey(korean, "tables.zip");
  EXPECT_EQ(Utf16Length(key), 32u);
  try {
    AesCryptoService::KeyBytes(key, AesCryptoService::Version::V1);
    FAIL();
  } catch (const core::ArgumentException& e) {
    EXPECT_THAT(e.what(), testing::HasSubstr("must be ASCII"));
  }
}

TEST(TableSources, CipherErrorTexts) {
  const std::string key16 = "0123456789abcdef";
  // Each row breaks one condition: blank source, blank key, a text length that is no multiple of
  // 4, a V1 key of 31 bytes, and a V2 key of 7 characters where 8 is the least. "AAAA" is only 3
  // bytes of cipher text, so the last two rows also show that the key is checked before anything
  // is decrypted.
  const struct {
    std::string text;
    std::string key;
    std::uint8_t version;
    std::string message;
  } cases[] = {
      {"  ", key16, 0, "복호화할 내용물이 존재하지 않거나 비어있습니다. (Parameter 'source')"},
      {"AAAA", " ", 0, "키 값이 비었습니다. (Parameter 'key')"},
      {"AAAAA", key16, 0, "Base64 형식이 아닙니다. (Parameter 'source')"},
      {"AAAA", std::string(31, 'k'), 0, "키값의 크기가 16, 24, 32 이여야 합니다. (Parameter 'length')"},
      {"AAAA", "short77", 1, "키 값의 크기가 너무 작습니다. 최소 크기는 8 이상이여야 합니다. (Parameter 'length')"},
  };
  for (const auto& c : cases) {
    try {
      AesCryptoService::DecryptBase64String(c.text, c.key, c.version);
      ADD_FAILURE() << c.message;
    } catch (const core::ArgumentException& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
  // Versions 0 and 1 are the ones in use; 2 is refused even though its text and key are well
  // formed.
  EXPECT_THROW(AesCryptoService::DecryptBase64String("AAAA", key16, 2), core::NotImplementedException);
  // Valid length, not Base64: no text and no error.
  EXPECT_FALSE(AesCryptoService::DecryptBase64String("!!!!", key16, 0).has_value());
  // Eight bytes cannot even hold the 16-byte IV.
  EXPECT_THROW(AesCryptoService::Decrypt(Bytes(8, 0), Bytes(16, 0)), crypto::CryptographicException);
}

// Base64 text cut into lines of `width` characters joined by `separator`.
std::string Wrapped(std::string_view base64, std::size_t width, std::string_view separator) {
  // The separator goes between pieces only, so "ABCDE" at width 2 with "\n" gives "AB\nCD\nE";
  // callers add a final line end themselves. The width must be above zero, or the loop never
  // advances.
  std::string out;
  for (std::size_t at = 0; at < base64.size(); at += width) {
    if (at > 0) out += separator;
    out += base64.substr(at, width);
  }
  return out;
}

TEST(TableSources, Base64EntriesMayBeWrappedOrSpacedOut) {
  const std::string key = GetKey(kProject, kArchive);
  const std::string item = TextWithoutBom(ReadBytes(FixtureDir() / "enciphered/v1/ItemTable.csv"));
  // Decrypting the unwrapped text gives the reference for the layouts below.
  const auto plain = AesCryptoService::DecryptBase64String(item, key, 0);
  ASSERT_TRUE(plain.has_value());
  const struct {
    const char* label;
    std::string text;
  } layouts[] = {
      {"lines of 76, \\n", Wrapped(item, 76, "\n") + "\n"},
      {"lines of 76, \\r\\n", Wrapped(item, 76, "\r\n") + "\r\n"},
      {"groups of 4, blanks and tabs", Wrapped(item, 4, " \t")},
      {"one character a line", Wrapped(item, 1, "\n")},
  };
  for (const auto& layout : layouts) {
    EXPECT_EQ(AesCryptoService::DecryptBase64String(layout.text, key, 0), plain) << layout.label;
  }
  // Anything but white space outside the alphabet still fails.
  std::string stray = Wrapped(item, 76, "\n");
  // Index 10 lies inside the first line of 76, so a Base64 character is replaced and not a line
  // break. The length stays valid, which is why the result is no text rather than an exception.
  stray[10] = '*';
  EXPECT_FALSE(AesCryptoService::DecryptBase64String(stray, key, 0).has_value());
  EXPECT_FALSE(AesCryptoService::DecryptBase64String("!!!!\n!!!!", key, 0).has_value());
  // Here the length is wrong: one more character after white space is dropped no longer makes
  // whole groups of 4, and that throws.
  EXPECT_THROW(AesCryptoService::DecryptBase64String(Wrapped(item, 76, "\n") + "A", key, 0), core::ArgumentException);

  // Through a source: every enciphered entry wrapped at 76 with CRLF.
  compress::ZipWriter writer;
  for (const auto& name : FixtureTableNames()) {
    const std::string text = TextWithoutBom(ReadBytes(FixtureDir() / "enciphered/v1" / (name + ".csv")));
    writer.AddText(name + ".csv", Wrapped(text, 76, "\r\n") + "\r\n");
  }
  auto facade = DataServiceLoader::CreateFromNimbrel<FixtureCenter>();
  EXPECT_EQ(Load(*facade->GetLoaderEncrypt(writer.Finish(), kArchive, kProject)), kExpectedSnapshot);
}

TEST(TableSources, WrongKeyFailsWhenTheSourceIsBuilt) {
  // Another project id gives another key. Entries are decrypted while the source is built, so the
  // error comes from this call and not from a later load.
  EXPECT_THROW(DataLoaderFactory::CreateFromEncryptStream(Zip("enciphered/v1"), kArchive, "another-project"),
               crypto::CryptographicException);
  DataLoaderFactory::SetEncryptVersion(1);
  // The archive name is part of the key too, so the right project with a different name fails in
  // the same way.
  EXPECT_THROW(DataLoaderFactory::CreateFromEncryptStream(Zip("enciphered/v2"), "other.zip", kProject),
               crypto::CryptographicException);
}

TEST(TableSources, NamingRules) {
  const auto text = [](std::string_view t) { return Bytes(t.begin(), t.end()); };
  // Two pairs that differ only in their folder name the same table.
  EXPECT_THROW(DataLoaderFactory::GetDictionaryFromBytes({{"a/Item.csv", text("x")}, {"b/Item.csv", text("y")}}),
               core::ArgumentException);
  // The same two pairs are accepted here: this route tolerates a repeated table name where the
  // dictionary above throws.
  EXPECT_NO_THROW(
      DataLoaderFactory::CreateDataLoaderFromDecryptedFiles({{"a/Item.csv", text("x")}, {"b/Item.csv", text("y")}}));

  compress::ZipWriter writer;
  // The doubled extension and the directory entry bring out how the two zip readers differ. The
  // synchronous one strips both extensions to "Twice" and keeps the directory under an empty name;
  // the asynchronous one strips one, to "Twice.csv", and leaves the directory out.
  writer.AddText("dir/Twice.csv.csv", "Id,Name\n").AddDirectory("dir");
  const Bytes zip = writer.Finish();
  const auto sync = DataLoaderFactory::CreateFromZipStream(zip);
  EXPECT_TRUE(sync->GetContent("Twice").has_value());
  EXPECT_TRUE(sync->GetContent("").has_value()) << "the synchronous source keeps every entry";
  const auto async = DataLoaderFactory::GetDictionaryFromZipStreamAsync(zip).Result();
  EXPECT_EQ(async.size(), 1u);
  EXPECT_TRUE(async.contains("Twice.csv"));

  // The key loses its extension and the text its three-byte mark, leaving "Id".
  const auto pairs = DataLoaderFactory::GetDictionaryFromBytes({{"T.csv", {0xEF, 0xBB, 0xBF, 'I', 'd'}}});
  EXPECT_EQ(*pairs.at("T"), "Id");
}

TEST(TableSources, OdsConversion) {
  // The second row has a cell repeated twice and an empty cell at the end, so it must come out as
  // four fields, "1,a,a,". Rows are joined by CRLF with none after the last.
  const std::string content =
      "<?xml version=\"1.0\"?><office:document-content "
      "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
      "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
      "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
      "<table:table><table:table-row><table:table-cell><text:p>Id</text:p></table:table-cell>"
      "<table:table-cell><text:p>Name</text:p></table:table-cell></table:table-row>"
      "<table:table-row><table:table-cell><text:p>1</text:p></table:table-cell>"
      "<table:table-cell table:number-columns-repeated=\"2\"><text:p>a</text:p></table:table-cell>"
      "<table:table-cell/></table:table-row></table:table></office:spreadsheet></office:body>"
      "</office:document-content>";
  compress::ZipWriter writer;
  writer.AddText("mimetype", "application/vnd.oasis.opendocument.spreadsheet").AddText("content.xml", content);
  TemporaryFolder folder("ods");
  folder.Write("sheet.ods", writer.Finish());
  EXPECT_EQ(OdsConverter::ConvertToCsv((folder.Path() / "sheet.ods").string()), "Id,Name\r\n1,a,a,");
}

// The target folder starts with one file that has no counterpart among the resources and one with
// outdated contents. After Create the first must be gone and the second overwritten, so the loader
// sees exactly the two resource tables.
TEST(TableSources, CreateCopiesCsvResourcesAndDropsStaleFiles) {
  TemporaryFolder resources("resources");
  TemporaryFolder persistent("persistent");
  std::filesystem::create_directories(resources.Path() / "Tables");
  std::ofstream(resources.Path() / "Tables/ItemTable.csv") << "Id,StringId\n";
  std::ofstream(resources.Path() / "Tables/StageTable.csv") << "Id,StringId\n1,a\n";
  std::filesystem::create_directories(persistent.Path() / "Tables");
  std::ofstream(persistent.Path() / "Tables/Stale.csv") << "old";
  std::ofstream(persistent.Path() / "Tables/ItemTable.csv") << "old";

  // The resource root is global, so the old one is kept and put back. That happens only after
  // Result() has returned, as the copying reads from the temporary root.
  const auto previous_root = engine::Resources::Root();
  engine::Resources::SetRoot(resources.Path());
  auto info = engine::Application::Info();
  info.persistent_data_path = persistent.Path();
  engine::Application::SetInfo(info);

  const auto facade = DataServiceLoader::Create<FixtureCenter>("Tables").Result();
  engine::Resources::SetRoot(previous_root);
  ASSERT_TRUE(facade);
  EXPECT_EQ(DataServiceLoader::Path(), (persistent.Path() / "Tables").string());
  const auto loader = facade->GetLoaderPath();
  EXPECT_EQ(loader->FileContentMap().size(), 2u);
  EXPECT_EQ(*loader->GetContent("ItemTable"), "Id,StringId\n");
  EXPECT_FALSE(std::filesystem::exists(persistent.Path() / "Tables/Stale.csv"));
}

}  // namespace
}  // namespace bc::data::test
