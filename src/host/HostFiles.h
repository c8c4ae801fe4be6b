// HostFiles — the JSON files the desktop host keeps in the writable folder.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <string>

// the object in a file; an empty one when the file is missing or not a JSON object (logged)
engine::RefPtr<engine::Dictionary> ReadJsonFile(const std::string& path);
// replaces the file whole; false (logged) when it could not be written
bool                        WriteJsonFile(const std::string& path, const engine::Dictionary* object);
