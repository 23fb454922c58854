// The script reader of headless runs: any text is either refused with a
// message naming its line, or read into tokens whose written form reads
// back as the same tokens; a wrong answer is never the right one.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/script.h"

using plat::script::Token;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string source(reinterpret_cast<const char*>(data), size);
  std::vector<Token> tokens;
  std::string error;
  if (!plat::script::parse(source, tokens, error)) {
    if (error.rfind("line ", 0) != 0) std::abort();
    return 0;
  }
  std::string again;
  for (const Token& t : tokens) again += t.text + "\n";
  std::vector<Token> reread;
  if (!plat::script::parse(again, reread, error)) std::abort();
  if (reread.size() != tokens.size()) std::abort();
  for (size_t i = 0; i < tokens.size(); ++i)
    if (reread[i].kind != tokens[i].kind || reread[i].keys != tokens[i].keys || reread[i].x != tokens[i].x ||
        reread[i].y != tokens[i].y)
      std::abort();
  for (const Token& t : tokens) {
    std::vector<int> bytes;
    if (!t.text.empty() && plat::script::key_bytes(t.text, bytes) && bytes.empty()) std::abort();
  }
  const std::string right = source.substr(0, source.find('\n'));
  if (!right.empty() && plat::script::wrong_answer(right) == right) std::abort();
  return 0;
}
