#include "value_regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

namespace stylewick {

namespace {
// Generous for real value syntaxes, small enough that a runaway backtrack ends quickly.
constexpr uint32_t kMatchLimit = 200000;
constexpr uint32_t kDepthLimit = 2000;
// Searches made by the interpreter before the expression is compiled to machine
// code: compiling a large expression costs as much as hundreds of searches,
// and most properties of a stylesheet are used only a few times.
constexpr uint32_t kInterpretedSearches = 32;

// The machine code keeps its backtracking points on a stack of its own; the
// default 32 KB ends a comma list of a few dozen items (a box shadow of many
// layers). One stack per thread, since searches of one thread never overlap.
pcre2_jit_stack* MachineStack(void*) {
  thread_local std::unique_ptr<pcre2_jit_stack, decltype(&pcre2_jit_stack_free)> stack(
      pcre2_jit_stack_create(32 * 1024, 1024 * 1024, nullptr), &pcre2_jit_stack_free);
  return stack.get();  // null: the default stack
}

bool HitALimit(int rc) {
  return rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT || rc == PCRE2_ERROR_HEAPLIMIT ||
         rc == PCRE2_ERROR_NOMEMORY;
}
}  // namespace

struct ValueRegex::Impl {
  pcre2_code* code = nullptr;
  pcre2_match_data* data = nullptr;
  pcre2_match_context* context = nullptr;
  uint32_t searches = 0;
  bool compiled = false;  // to machine code, or tried
  ~Impl() {
    pcre2_match_context_free(context);
    pcre2_match_data_free(data);
    pcre2_code_free(code);
  }
  int Match(std::string_view subject) {
    return pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, 0, data, context);
  }
  void CompileToMachineCode() {
    compiled = true;
    pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);  // the interpreter goes on when JIT is missing
  }
};

ValueRegex::ValueRegex(const std::string& pattern) : impl_(std::make_unique<Impl>()) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  impl_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), 0, &error, &offset,
                              nullptr);
  if (!impl_->code) return;
  impl_->data = pcre2_match_data_create(1, nullptr);
  impl_->context = pcre2_match_context_create(nullptr);
  pcre2_set_match_limit(impl_->context, kMatchLimit);
  pcre2_set_depth_limit(impl_->context, kDepthLimit);
  pcre2_jit_stack_assign(impl_->context, MachineStack, nullptr);
}

ValueRegex::~ValueRegex() = default;

bool ValueRegex::Valid() const { return impl_->code != nullptr && impl_->data != nullptr; }

bool ValueRegex::Search(std::string_view subject) const {
  if (!Valid()) return false;
  Impl& impl = *impl_;
  if (!impl.compiled) {
    int rc = impl.Match(subject);
    // The interpreter counts its limits in other steps than the machine code
    // (about three times as many): a search that reaches one is answered by
    // the machine code, so an answer never depends on how often the
    // expression was used before.
    if (!HitALimit(rc)) {
      if (++impl.searches >= kInterpretedSearches) impl.CompileToMachineCode();
      return rc >= 0;
    }
    impl.CompileToMachineCode();
  }
  return impl.Match(subject) >= 0;
}

}  // namespace stylewick
