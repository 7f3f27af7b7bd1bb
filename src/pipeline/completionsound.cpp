/*
 * Defines the interface's destructor out of line, which gives its vtable one home.
 */
#include "pipeline/completionsound.h"

CompletionSound::~CompletionSound() = default;
