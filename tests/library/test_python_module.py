"""What the Python module refuses beyond the command line's own errors (test_same_answers.py
compares those): text no command line can hold, and arguments of the wrong type."""

import pytest

import tonvista


@pytest.mark.parametrize("call, message", [
    (lambda: tonvista.report(["C", "E\0G"]), r"'E\x00G' holds a NUL character"),
    (lambda: tonvista.degrees("D\0 dorian"), r"'D\x00 dorian' holds a NUL character"),
    (lambda: tonvista.report(["C"], chords="maj7\0"), r"'maj7\x00' holds a NUL character"),
    (lambda: tonvista.report(["C"], spelling="doubles"),
     "spelling 'doubles' is not a spelling (accepted: auto, sharps, flats, letters)"),
])
def test_text_no_command_line_can_hold_is_refused(call, message):
    with pytest.raises(ValueError) as raised:
        call()
    assert str(raised.value) == message


@pytest.mark.parametrize("call", [
    lambda: tonvista.report([1, 2]),
    lambda: tonvista.report(mask="0xAB5"),
    lambda: tonvista.report(mask=True),
    lambda: tonvista.report(["C"], tonic="C"),
])
def test_arguments_of_the_wrong_type_raise_type_error(call):
    with pytest.raises(TypeError):
        call()


def test_a_mask_beyond_64_bits_is_out_of_range():
    with pytest.raises(ValueError, match="is out of range"):
        tonvista.report(mask=2**80)
