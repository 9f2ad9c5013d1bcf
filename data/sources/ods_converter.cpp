/*
 * Turns the content.xml of an OpenDocument spreadsheet into CSV text. ConvertToCsv opens the ZIP,
 * parses the XML and asks PrefixOf which prefixes the root declares for the table and text
 * namespaces. CollectRows then walks the tree depth-first with the prefixed names and appends the
 * rows to one output string.
 */
#include "data/sources/ods_converter.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>

#include "platform/compress/zip_archive.h"
#include "platform/core/errors.h"

namespace bc::data {
namespace {

constexpr const char* kTableNs = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr const char* kTextNs = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
// Spreadsheets mark trailing empty cells with huge repeat counts; the cap
// keeps a hostile count from exhausting memory.
constexpr long kMaxRepeat = 16384;

// Namespace prefixes declared on the document element, by URI.
std::string PrefixOf(const pugi::xml_node& root, const char* uri) {
  for (const auto& attribute : root.attributes()) {
    const std::string name = attribute.name();
    // pugixml does not resolve namespaces, so elements are matched by their raw prefixed names. An
    // attribute xmlns:table holding the wanted URI gives "table" after the six characters of
    // "xmlns:" are cut, and "table:" is returned.
    if (std::strcmp(attribute.value(), uri) == 0 && name.rfind("xmlns:", 0) == 0) return name.substr(6) + ":";
  }
  return {};
}

void CollectRows(const pugi::xml_node& node, const std::string& row_name, const std::string& cell_name,
                 const std::string& p_name, const std::string& repeat_name, std::string& out, bool& first) {
  for (const auto& child : node.children()) {
    if (row_name == child.name()) {
      std::string line;
      bool first_cell = true;
      for (const auto& cell : child.children(cell_name.c_str())) {
        const pugi::xml_node p = cell.child(p_name.c_str());
        // A cell without a paragraph still produces a field, an empty one, so later columns keep
        // their position.
        const std::string text = p ? p.text().get() : "";
        long repeat = 1;
        if (auto attribute = cell.attribute(repeat_name.c_str())) repeat = std::strtol(attribute.value(), nullptr, 10);
        // strtol gives 0 for text that is not a number, so an unreadable or negative count is
        // treated as a single cell.
        if (repeat < 1) repeat = 1;
        if (repeat > kMaxRepeat) throw core::FormatException("number-columns-repeated is too large");
        // After a cell "a", a cell "5" with a repeat count of 3 makes the line "a,5,5,5".
        for (long i = 0; i < repeat; ++i) {
          if (!first_cell) line += ',';
          line += text;
          first_cell = false;
        }
      }
      // The flag is shared by the whole recursion, so rows at different depths are still separated
      // correctly and no line break follows the last one: "a,b" and "c" give "a,b\r\nc".
      if (!first) out += "\r\n";
      out += line;
      first = false;
    } else {
      // Rows may sit inside grouping elements, so anything that is not a row is searched for rows
      // further down.
      CollectRows(child, row_name, cell_name, p_name, repeat_name, out, first);
    }
  }
}

}  // namespace

std::string OdsConverter::ConvertToCsv(const std::string& path) {
  const auto zip = compress::ZipReader::FromFile(path);
  const auto index = zip.Find("content.xml");
  if (index < 0) throw core::FileNotFoundException("content.xml not found in " + path);
  const auto content = zip.Read(static_cast<std::size_t>(index));
  pugi::xml_document document;
  const auto parsed = document.load_buffer(content.data(), content.size());
  if (!parsed) throw core::FormatException(std::string("content.xml: ") + parsed.description());
  const pugi::xml_node root = document.document_element();
  const std::string table = PrefixOf(root, kTableNs);
  const std::string text = PrefixOf(root, kTextNs);
  std::string out;
  bool first = true;
  CollectRows(root, table + "table-row", table + "table-cell", text + "p", table + "number-columns-repeated", out,
              first);
  return out;
}

}  // namespace bc::data
