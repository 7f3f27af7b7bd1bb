#include "model/completionsound.h"

CompletionSound::~CompletionSound() = default;
