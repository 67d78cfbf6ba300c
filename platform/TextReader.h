#pragma once
// Placeholder: the reader of level text files.
