// The table written from Lensfun's database against Lensfun itself, over every body of the
// database: the page and the desktop (the table) find the body the console finds (Lensfun), with
// the same crop factor, for every make and model a camera records and every name.
#include <gtest/gtest.h>
#include <lensfun.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "photo/embedded_bodies.h"
#include "photo/reader/lensfun_bodies.h"
#include "photo/table_bodies.h"

namespace {

// An lfMLstr holds the default spelling, then pairs of a language and its spelling, each ended by
// a NUL, with an empty string at the end. "Nikon\0en\0Nikon Corp\0\0" gives Nikon, then skips en
// and gives Nikon Corp. A null pointer gives no spelling.
std::vector<std::string> Spellings(lfMLstr text) {
  std::vector<std::string> out;
  for (const char* p = text; p && *p;) {
    out.emplace_back(p);
    p += out.back().size() + 1;
    if (*p) p += std::string_view(p).size() + 1;  // the language
  }
  return out;
}

// Only the ASCII letters change, whatever the locale, so the bytes of accented letters in UTF-8
// stay whole.
std::string Upper(std::string text) {
  for (char& c : text) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return text;
}

std::string Lower(std::string text) {
  for (char& c : text) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return text;
}

struct Database {
  Database() {
    // A directory is listed in no set order; the set sorts the paths, so that the files load in
    // the same order on each run.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(CALVORA_LENSFUN_DATABASE)) {
      if (entry.path().extension() == ".xml") files.insert(entry.path());
    }
    for (const auto& file : files) db.Load(file.c_str());
  }
  lfDatabase db;
};

class BodyTable : public testing::Test {
 protected:
  // Built on first use and then shared, so the table is parsed once for all tests in the process.
  static const calvora::TableBodies& Table() {
    static const calvora::TableBodies table(calvora::EmbeddedBodyTable());
    return table;
  }
  static const calvora::LensfunBodies& Console() {
    static const calvora::LensfunBodies console;
    return console;
  }
  // The array ends with a null pointer and belongs to the database, which is static so that the
  // pointers stay good through all the tests.
  static const lfCamera* const* Cameras() {
    static const Database database;
    return database.db.GetCameras();
  }
};

TEST_F(BodyTable, HoldsEveryBodyOfTheDatabase) {
  std::size_t count = 0;
  while (Cameras()[count]) ++count;
  EXPECT_GT(count, 800u);
  EXPECT_EQ(Table().size(), count);
  // The page's file is the desktop's table.
  std::ifstream file(CALVORA_BODY_TABLE, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Byte for byte, hence the binary stream: even a line ending that differs fails.
  EXPECT_EQ(text, calvora::EmbeddedBodyTable());
}

TEST_F(BodyTable, FindsEveryRecordedMakeAndModelAsLensfunDoes) {
  for (std::size_t k = 0; Cameras()[k]; ++k) {
    const std::string make = Cameras()[k]->Maker, model = Cameras()[k]->Model;
    // The console's answer is the expected one even where it finds nothing: two empty optionals
    // are equal. A make must have at least one character, since substr(1) throws on an empty
    // string.
    for (const auto& [m, n] :
         std::vector<std::pair<std::string, std::string>>{{make, model},
                                                          {Upper(make), Lower(model)},
                                                          {"  " + make + " ", model + "   "},
                                                          {"", model},
                                                          {make, model + "X"},
                                                          {make.substr(1), model}}) {
      EXPECT_EQ(Table().CropOfRecorded(m, n), Console().CropOfRecorded(m, n))
          << "\"" << m << "\" \"" << n << "\"";
    }
  }
}

TEST_F(BodyTable, FindsEveryNameAsTheConsoleDoes) {
  // Counts the names the console does find, since two lookups that both find nothing would agree
  // on each name and prove little.
  std::size_t found = 0;
  for (std::size_t k = 0; Cameras()[k]; ++k) {
    for (const std::string& model : Spellings(Cameras()[k]->Model)) {
      std::vector<std::string> names = {model, Upper(model)};
      for (const std::string& maker : Spellings(Cameras()[k]->Maker)) {
        names.push_back(maker + " " + model);
        names.push_back(" " + Lower(maker) + "  " + model + " ");
      }
      for (const std::string& name : names) {
        const auto crop = Console().CropOfNamed(name);
        EXPECT_EQ(Table().CropOfNamed(name), crop) << name;
        found += crop.has_value();
      }
    }
  }
  EXPECT_GT(found, 3000u);
  // Every name completion offers is a body of the console's, with its crop factor.
  EXPECT_GT(Table().Names().size(), 800u);
  for (const std::string& name : Table().Names()) {
    const auto crop = Console().CropOfNamed(name);
    EXPECT_TRUE(crop) << name;
    EXPECT_EQ(Table().CropOfNamed(name), crop) << name;
  }
}

}  // namespace
