// chords NOTE...: the report of a scale as JSON, from the tonvista analysis library.
#include <api/Tonvista.h>

#include <iostream>

int main(int argc, char** argv) {
  tonvista::Request request;
  request.notes.assign(argv + 1, argv + argc);
  try {
    std::cout << tonvista::Answer(request) << '\n';
  } catch (const tonvista::RequestError& error) {
    std::cerr << "chords: " << error.what() << '\n';
    return 2;
  }
  return 0;
}
