// HostFiles — the files the desktop host keeps in the writable folder.
//
// Each is replaced whole, as the store is, and only when its bytes change; reading or writing one
// first removes the temporary files a crashed write of it left behind.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <string>

// text: the file's bytes, empty when it is missing or cannot be read (logged); false (logged) when
// it could not be written
std::string                 ReadHostFile(const std::string& path);
bool                        WriteHostFile(const std::string& path, const std::string& text);

// JSON: the object in a file, an empty one when the file is missing or not a JSON object (logged)
engine::RefPtr<engine::Dictionary> ReadJsonFile(const std::string& path);
bool                        WriteJsonFile(const std::string& path, const engine::Dictionary* object);
