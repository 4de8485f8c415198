object TPersHolder
  P = <
    item
      Name = 'entity'
      Description = 'entity declaration'
      Code.Strings = (
        'entity | is'
        '  port ('
        '    clk : in std_logic'
        '  );'
        'end entity;')
    end
    item
      Name = 'arch'
      Description = 'architecture body'
      Code.Strings = (
        'architecture rtl of | is'
        'begin'
        'end architecture;')
    end
    item
      Name = 'process'
      Description = 'clocked process'
      Code.Strings = (
        'process (clk)'
        'begin'
        '  if rising_edge(clk) then'
        '    |'
        '  end if;'
        'end process;')
    end
    item
      Name = 'if'
      Description = 'if statement'
      Code.Strings = (
        'if | then'
        'end if;')
    end
    item
      Name = 'case'
      Description = 'case statement'
      Code.Strings = (
        'case | is'
        '  when others =>'
        '    null;'
        'end case;')
    end
    item
      Name = 'for'
      Description = 'for loop'
      Code.Strings = (
        'for i in | loop'
        'end loop;')
    end
    item
      Name = 'lib'
      Description = 'IEEE libraries'
      Code.Strings = (
        'library ieee;'
        'use ieee.std_logic_1164.all;'
        'use ieee.numeric_std.all;'
        '|')
    end>
end
